// Audio clips: WAV and Ogg Vorbis decoding of the supported formats, and every refused file named in its error.
#include "engine/audio/audio_clip.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/engine/audio/wav_bytes.hpp"
#include "tests/support/log_capture.hpp"

namespace engine::audio {
namespace {

using audio_test::MakeWav;
using audio_test::Pcm16;
using audio_test::WavFields;
using ::testing::HasSubstr;

TEST(AudioClipTest, DecodesPcmWav) {
  struct Case {
    const char* label;
    WavFields fields;
    int channels;
    std::vector<std::int16_t> samples;
  };
  // 8-bit samples are moved down by 128 and scaled by 256: 255 becomes 127 * 256 = 32512 and 0
  // becomes -32768. In the last case a stereo 16-bit frame takes 4 bytes, so 6 bytes hold one
  // frame {1, 2}, and the lone 3 is dropped to keep the samples a whole number of frames.
  const std::vector<Case> cases = {
      {"mono 16-bit", {.data = Pcm16({0, 1000, -1000, 32767, -32768})}, 1, {0, 1000, -1000, 32767, -32768}},
      {"stereo 16-bit", {.channels = 2, .data = Pcm16({1, -1, 2, -2})}, 2, {1, -1, 2, -2}},
      {"mono 8-bit is unsigned around 128", {.bits = 8, .data = {128, 255, 0}}, 1, {0, 127 * 256, -128 * 256}},
      {"extensible PCM", {.channels = 2, .extensible = true, .data = Pcm16({5, 6})}, 2, {5, 6}},
      {"an odd chunk before the format is skipped with its pad byte",
       {.junkBeforeFormat = true, .data = Pcm16({7})},
       1,
       {7}},
      {"a partial last frame is dropped", {.channels = 2, .data = {1, 0, 2, 0, 3, 0}}, 2, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const AudioClip clip = AudioClip::FromWavBytes(MakeWav(c.fields), "sounds/Open_1.wav");
    // The clip's name is the file name without its folder and extension.
    EXPECT_EQ(clip.name(), "Open_1");
    EXPECT_EQ(clip.sampleRate(), 44100);
    EXPECT_EQ(clip.channelCount(), c.channels);
    EXPECT_EQ(std::vector<std::int16_t>(clip.samples().begin(), clip.samples().end()), c.samples);
  }
}

TEST(AudioClipTest, DurationFollowsFramesAndRate) {
  // The vector counts samples, not frames: 22050 samples over 2 channels are 11025 frames, and at
  // 22050 frames a second they last 0.5 s. Mixing up the two counts would give a full second.
  const std::vector<std::int16_t> frames(2 * 11025, 0);
  const AudioClip clip =
      AudioClip::FromWavBytes(MakeWav({.channels = 2, .sampleRate = 22050, .data = Pcm16(frames)}), "x.wav");
  EXPECT_EQ(clip.frameCount(), 11025u);
  EXPECT_DOUBLE_EQ(clip.durationSeconds(), 0.5);
}

TEST(AudioClipTest, RefusesUnusableFilesNamingThem) {
  std::vector<std::uint8_t> truncated = MakeWav({.data = Pcm16({1, 2, 3, 4})});
  // The header was written for 8 bytes of data and still says so, but only 5 are left, so the data
  // chunk claims more than the file holds.
  truncated.resize(truncated.size() - 3);
  std::vector<std::uint8_t> notRiff = MakeWav({.data = Pcm16({1})});
  notRiff.at(0) = 'X';
  struct Case {
    const char* label;
    std::vector<std::uint8_t> bytes;
    const char* reason;
  };
  // Each reason is specific to its case, so a file refused on other grounds still fails the test.
  // For the block alignment case, mono 16-bit frames take 2 bytes, and the header's 4 contradicts
  // that.
  const std::vector<Case> cases = {
      {"empty", {}, "not a WAV file"},
      {"no RIFF tag", notRiff, "not a WAV file"},
      {"float samples", MakeWav({.formatTag = 3, .bits = 32, .data = {0, 0, 0, 0}}), "floating-point"},
      {"compressed", MakeWav({.formatTag = 2, .bits = 4, .blockAlign = 256, .data = {0, 0}}), "compressed format 2"},
      {"24-bit", MakeWav({.bits = 24, .data = {0, 0, 0}}), "24-bit samples"},
      {"extensible float", MakeWav({.formatTag = 3, .bits = 32, .extensible = true, .data = {0, 0, 0, 0}}),
       "floating-point"},
      {"six channels", MakeWav({.channels = 6, .data = Pcm16({0, 0, 0, 0, 0, 0})}), "6 channels"},
      {"zero channels", MakeWav({.channels = 0, .data = Pcm16({0})}), "0 channels"},
      {"rate 0", MakeWav({.sampleRate = 0, .data = Pcm16({0})}), "sample rate 0"},
      {"block alignment", MakeWav({.blockAlign = 4, .data = Pcm16({0, 0})}), "block alignment"},
      {"block alignment 0", MakeWav({.blockAlign = 0, .data = Pcm16({0})}), "block alignment"},
      {"no format chunk", MakeWav({.withFormat = false, .data = Pcm16({0})}), "no format chunk"},
      {"no data chunk", MakeWav({.withData = false}), "no data chunk"},
      {"no samples", MakeWav({}), "no samples"},
      {"truncated data", truncated, "\"data\" runs past the end"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    try {
      (void)AudioClip::FromWavBytes(c.bytes, "sounds/broken.wav");
      ADD_FAILURE() << "accepted";
    } catch (const AudioClipError& e) {
      // The error carries the path as it was passed in, not the shortened clip name, both as a
      // field and at the front of its message.
      EXPECT_EQ(e.file(), "sounds/broken.wav");
      EXPECT_THAT(e.what(), HasSubstr("sounds/broken.wav: "));
      EXPECT_THAT(e.what(), HasSubstr(c.reason));
    }
  }
}

TEST(AudioClipTest, LoadsFilesAndNamesMissingOnes) {
  testsupport::TempDir dir;
  const std::string path = dir.path() + "/Pop.wav";
  const std::vector<std::uint8_t> bytes = MakeWav({.data = Pcm16({3, 4})});
  // The stream is a temporary that closes at the end of this statement. That flushes the bytes to
  // disk before LoadWavFile opens the path; a named stream would still be open then.
  std::ofstream(path, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const AudioClip clip = AudioClip::LoadWavFile(path);
  EXPECT_EQ(clip.name(), "Pop");
  EXPECT_EQ(clip.frameCount(), 2u);

  const std::string missing = dir.path() + "/Missing.wav";
  try {
    (void)AudioClip::LoadWavFile(missing);
    ADD_FAILURE() << "accepted";
  } catch (const AudioClipError& e) {
    EXPECT_EQ(e.file(), missing);
  }
}

// A file that cannot be opened gives an empty vector, not an error, so the caller has to check the
// size. A relative path is resolved against the working directory of the test run.
std::vector<std::uint8_t> ReadAll(const char* path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Crossings of zero per second of one channel: twice its frequency for a pure tone.
double ZeroCrossingRate(const AudioClip& clip, int channel) {
  // Works on two-channel clips only: samples are interleaved, so neighbours of one channel lie 2
  // apart, and the loop starts at channel + 2 so that s[i - 2] exists. Zero counts as positive, so
  // a wave that touches zero from above and goes back up adds no crossing.
  const auto s = clip.samples();
  int crossings = 0;
  for (std::size_t i = static_cast<std::size_t>(channel) + 2; i < s.size(); i += 2)
    if ((s[i - 2] < 0) != (s[i] < 0)) ++crossings;
  return crossings / clip.durationSeconds();
}

// A quarter second of 440 Hz on the left and 880 Hz on the right at 22050 Hz, made by oggenc.
TEST(AudioClipTest, DecodesOggVorbisAndRefusesBrokenStreams) {
  const std::vector<std::uint8_t> ogg = ReadAll("tests/engine/audio/tone_440_880.ogg");
  // Stops here if the tone file was not found, which would otherwise show up as a confusing
  // decoder error.
  ASSERT_GT(ogg.size(), 100u);
  const AudioClip clip = AudioClip::FromSoundBytes(ogg, "sounds/Tone.ogg");
  EXPECT_EQ(clip.name(), "Tone");
  EXPECT_EQ(clip.sampleRate(), 22050);
  EXPECT_EQ(clip.channelCount(), 2);
  EXPECT_NEAR(clip.durationSeconds(), 0.25, 0.01);
  // A tone crosses zero twice per cycle, so 440 Hz gives 880 crossings a second, about 220 in this
  // quarter second. The tolerance of 40 a second allows some 10 crossings either way, for lossy
  // coding and a slightly different length. Checking both channels also catches a swap of left and
  // right.
  EXPECT_NEAR(ZeroCrossingRate(clip, 0), 880, 40) << "the left channel is 440 Hz";
  EXPECT_NEAR(ZeroCrossingRate(clip, 1), 1760, 80) << "the right channel is 880 Hz";

  // WAV bytes still decode as WAV through the same door.
  EXPECT_EQ(AudioClip::FromSoundBytes(MakeWav({.data = Pcm16({1, 2})}), "a.wav").frameCount(), 2u);

  std::vector<std::uint8_t> cut(ogg.begin(), ogg.begin() + 60);
  std::vector<std::uint8_t> garbled = ogg;
  // The first 40 bytes stay intact, so the stream still begins like an Ogg file and the damage is
  // met further in. The pattern depends only on the index, which makes every run decode the same
  // bytes.
  for (std::size_t i = 40; i < garbled.size(); ++i) garbled[i] = static_cast<std::uint8_t>(i * 7);
  for (const auto& broken : {cut, garbled, std::vector<std::uint8_t>{'O', 'g', 'g', 'S'}}) {
    try {
      (void)AudioClip::FromSoundBytes(broken, "sounds/Broken.ogg");
      ADD_FAILURE() << "a broken stream of " << broken.size() << " bytes was accepted";
    } catch (const AudioClipError& e) {
      EXPECT_THAT(e.what(), HasSubstr("sounds/Broken.ogg"));
    }
  }
}

TEST(AudioClipTest, CopiesShareIdentityAndOtherClipsDoNot) {
  // Identity comes from construction, not content: a and b have equal names, rates and samples and
  // still get different ids, while a copy keeps the id of its source.
  const AudioClip a("a", 44100, 1, {1, 2});
  const AudioClip copy = a;
  const AudioClip b("a", 44100, 1, {1, 2});
  EXPECT_EQ(copy.id(), a.id());
  EXPECT_NE(b.id(), a.id());
  // Three samples do not divide into stereo frames. The next line has three samples for three
  // channels, which does divide, so there it is the channel count itself that is refused.
  EXPECT_THROW(AudioClip("odd", 44100, 2, {1, 2, 3}), std::invalid_argument);
  EXPECT_THROW(AudioClip("mono?", 44100, 3, {1, 2, 3}), std::invalid_argument);
  EXPECT_THROW(AudioClip("rate", 0, 1, {1}), std::invalid_argument);
}

}  // namespace
}  // namespace engine::audio
