// One-shot players: the recording player's log, value checks shared by all players, the silent
// fallback, and the OpenAL player on OpenAL Soft's "null" device.
#include "engine/audio/audio_player.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/openal_player.hpp"
#include "engine/audio/recording_player.hpp"
#include "engine/audio/silent_player.hpp"
#include "tests/engine/audio/wav_bytes.hpp"
#include "tests/support/log_capture.hpp"

namespace engine::audio {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// OpenAL Soft picks its backend once per process, at its first call: no sound card is touched here.
[[maybe_unused]] const bool kNullBackend = [] {
  // The last argument 0 leaves a value already set in the environment alone, so a run can still
  // choose another backend from outside.
  setenv("ALSOFT_DRIVERS", "null", 0);
  return true;
}();

// Makes a sine clip that peaks near 8000, well inside 16 bits. The default 4410 frames last 0.1 s
// at 44100 Hz. The sine runs over the raw sample index, so two channels need twice the samples for
// the same number of frames.
AudioClip Tone(const char* name, int channels = 1, int frames = 4410) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples.at(i) = static_cast<std::int16_t>(8000.0 * std::sin(0.06 * static_cast<double>(i)));
  return AudioClip(name, 44100, channels, std::move(samples));
}

TEST(RecordingPlayerTest, RecordsEverySoundInOrderAndPassesItOn) {
  const AudioClip open = Tone("Open_1");
  const AudioClip note = Tone("12");
  RecordingPlayer inner;
  // The outer player holds a plain pointer to the inner one. The inner one is declared first and
  // so is destroyed last.
  RecordingPlayer outer(&inner);
  outer.PlayOneShot(open);
  outer.PlayOneShot(note, 0.5f, 1.25f);
  outer.PlayOneShot(open, -2.0f, 0.8f);  // a negative volume is silence, not an error
  // Volume and pitch left out of the call are logged as 1, and -2 is logged as 0, so the log holds
  // the values after clamping.
  const std::vector<PlayedSound> expected = {{"Open_1", 1.0f, 1.0f}, {"12", 0.5f, 1.25f}, {"Open_1", 0.0f, 0.8f}};
  EXPECT_EQ(outer.played(), expected);
  EXPECT_EQ(inner.played(), expected);

  outer.SetMasterVolume(0.25f);
  EXPECT_EQ(inner.masterVolume(), 0.25f);
  outer.Clear();
  EXPECT_THAT(outer.played(), IsEmpty());
}

TEST(AudioPlayerTest, DropsSoundsWithUnplayableValues) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float volume;
    float pitch;
  };
  // Each row pairs one bad value with a good 1, so a failure points at that value. A negative
  // volume is not listed because it counts as silence and is still played.
  const std::vector<Case> cases = {{1.0f, 0.0f}, {1.0f, -1.0f}, {1.0f, nan}, {nan, 1.0f}, {inf, 1.0f}, {1.0f, inf}};
  const AudioClip clip = Tone("Zort");
  for (const Case& c : cases) {
    // A new capture and player for each row keep an earlier row's warning from satisfying this
    // one.
    testsupport::LogCapture log;
    RecordingPlayer player;
    player.PlayOneShot(clip, c.volume, c.pitch);
    EXPECT_THAT(player.played(), IsEmpty()) << c.volume << " " << c.pitch;
    EXPECT_TRUE(log.HasWarning("\"Zort\" not played")) << c.volume << " " << c.pitch;
  }
}

TEST(AudioPlayerTest, MasterVolumeIsClampedAndIgnoresNaN) {
  SilentPlayer player;
  struct Case {
    float set;
    float expected;
  };
  // One player goes through the rows in order, so a row can rest on the one before: 2 is cut to 1,
  // -1 is raised to 0, and NaN leaves that 0 standing. The last row shows that the volume can
  // still be set afterwards.
  const std::vector<Case> cases = {
      {0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}, {0.75f, 0.75f}};
  for (const Case& c : cases) {
    player.SetMasterVolume(c.set);
    EXPECT_EQ(player.masterVolume(), c.expected) << c.set;
  }
}

TEST(AudioPlayerFactoryTest, FallsBackToTheSilentPlayer) {
  const AudioClip clip = Tone("Bomb");
  {
    testsupport::LogCapture log;
    const std::unique_ptr<AudioPlayer> muted = CreateAudioPlayer(false);
    EXPECT_NE(dynamic_cast<SilentPlayer*>(muted.get()), nullptr);
    muted->PlayOneShot(clip, 1.0f, 1.5f);
    // Sound switched off on request is no failure, so nothing is logged. The device that cannot be
    // opened, in the next block, must give a warning.
    EXPECT_THAT(log.warnings(), IsEmpty());
    EXPECT_THAT(log.errors(), IsEmpty());
  }
  {
    testsupport::LogCapture log;
    const std::unique_ptr<AudioPlayer> player = CreateAudioPlayer(true, "no such device");
    EXPECT_NE(dynamic_cast<SilentPlayer*>(player.get()), nullptr);
    EXPECT_TRUE(log.HasWarning("cannot open audio device \"no such device\""));
    player->PlayOneShot(clip);
    EXPECT_THAT(log.errors(), IsEmpty());
  }
}

TEST(OpenAlPlayerTest, PlaysOverlappingOneShotsOnTheNullDevice) {
  testsupport::LogCapture log;
  const std::unique_ptr<AudioPlayer> player = CreateAudioPlayer(true);
  auto* openAl = dynamic_cast<OpenAlPlayer*>(player.get());
  // Has to stop the test here: the cast gives null if the factory fell back to the silent player,
  // and the lines below use the pointer.
  ASSERT_NE(openAl, nullptr) << "the null device did not open";
  EXPECT_EQ(openAl->voiceCount(), OpenAlPlayer::kMaxVoices);

  // Clips long enough to be still sounding when counted.
  const AudioClip mono = Tone("long mono", 1, 44100 * 30);
  // 30 s of sound, which still lasts 20 s at the highest pitch used for it, 1.5.
  const AudioClip stereo = Tone("long stereo", 2, 44100 * 30);
  const AudioClip eightBit = AudioClip::FromWavBytes(audio_test::MakeWav({.bits = 8, .data = {128, 200}}), "8.wav");
  player->SetMasterVolume(0.5f);
  player->PlayOneShot(eightBit, 1.0f, 2.0f);
  // Gives mono, stereo, mono at pitches 0.9, 1.0 and 1.1, so the same clip also overlaps itself.
  for (int i = 0; i < 3; ++i) player->PlayOneShot(i % 2 == 0 ? mono : stereo, 0.7f, 0.9f + 0.1f * i);
  // A lower bound, because the 8-bit clip has only two frames and may or may not have ended by
  // now.
  EXPECT_GE(openAl->PlayingCount(), 3);

  // More one-shots than sources: the oldest are cut off, the pool never grows.
  for (int i = 0; i < 2 * OpenAlPlayer::kMaxVoices; ++i) player->PlayOneShot(i % 2 == 0 ? mono : stereo, 1.0f, 1.5f);
  EXPECT_EQ(openAl->PlayingCount(), OpenAlPlayer::kMaxVoices);
  // Three different clips were played, however often, so repeats must share one cache entry.
  EXPECT_EQ(openAl->cachedClipCount(), 3u);
  EXPECT_THAT(log.errors(), IsEmpty());
  EXPECT_THAT(log.warnings(), IsEmpty());
}

TEST(OpenAlPlayerTest, TwoPlayersEachKeepTheirOwnContext) {
  testsupport::LogCapture log;
  const std::unique_ptr<OpenAlPlayer> a = OpenAlPlayer::Open();
  const std::unique_ptr<OpenAlPlayer> b = OpenAlPlayer::Open();
  const AudioClip clip = Tone("long", 1, 44100 * 30);
  // OpenAL's current context is shared by the whole process, and b was opened last. If a did not
  // select its own context before playing, its sound could land in b and the counts would not be 1
  // and 2.
  a->PlayOneShot(clip);
  b->PlayOneShot(clip);
  b->PlayOneShot(clip);
  EXPECT_EQ(a->PlayingCount(), 1);
  EXPECT_EQ(b->PlayingCount(), 2);
  EXPECT_THAT(log.errors(), IsEmpty());
}

}  // namespace
}  // namespace engine::audio
