// The clip library: clips by name from the resource folder, and the game's shipped sounds.
#include "engine/audio/clip_library.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/store/resource_folder.hpp"
#include "tests/engine/audio/wav_bytes.hpp"
#include "tests/support/log_capture.hpp"

namespace engine::audio {
namespace {

using audio_test::MakeWav;
using audio_test::Pcm16;
using ::testing::HasSubstr;

// Creates the parent folders first, since opening an output file does not. The temporary stream
// closes at the end of its statement, so the file is complete when the function returns.
void WriteBytes(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
  std::filesystem::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(ClipLibraryTest, LoadsClipsByNameOnce) {
  testsupport::TempDir dir;
  const std::filesystem::path root = dir.path();
  WriteBytes(root / "sounds/Open_1.wav", MakeWav({.data = Pcm16({1, 2, 3})}));
  WriteBytes(root / "sounds/Broken.wav", {'n', 'o', 'p', 'e'});
  const ResourceFolder resources(root);
  ClipLibrary library(resources);

  const std::optional<AudioClip> open = library.Load("Open_1");
  ASSERT_TRUE(open.has_value());
  EXPECT_EQ(open->name(), "Open_1");
  EXPECT_EQ(open->frameCount(), 3u);
  // Clips built separately get different ids, so an equal id shows that the second Load returned
  // the clip already held and did not decode the file again.
  EXPECT_EQ(library.Load("Open_1")->id(), open->id());

  EXPECT_EQ(library.Load("Missing"), std::nullopt);
  WriteBytes(root / "sounds/Missing.wav", MakeWav({.data = Pcm16({1})}));
  EXPECT_TRUE(library.Load("Missing").has_value()) << "a miss is not remembered";

  // A file that exists but cannot be decoded throws, whereas a missing one gives nullopt, so
  // callers can tell a damaged sound from an absent one.
  try {
    (void)library.Load("Broken");
    ADD_FAILURE() << "accepted";
  } catch (const AudioClipError& e) {
    EXPECT_THAT(e.what(), HasSubstr("sounds/Broken.wav"));
  }
  // Seen from the sounds folder this path leads to a clip that exists, so it is the form of the
  // name that is refused, not a file that was not found.
  EXPECT_THROW((void)library.Load("../sounds/Open_1"), InvalidResourceName);
}

TEST(ClipLibraryTest, TakesTheOggCopyBeforeTheWav) {
  testsupport::TempDir dir;
  const std::filesystem::path root = dir.path();
  // The two files differ in channel count, mono here and stereo in the Ogg copy, so the loaded
  // clip shows which of them was taken.
  WriteBytes(root / "sounds/Tone.wav", MakeWav({.data = Pcm16({1, 2, 3})}));
  std::ifstream in("tests/engine/audio/tone_440_880.ogg", std::ios::binary);
  WriteBytes(root / "sounds/Tone.ogg", {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()});
  const ResourceFolder resources(root);
  ClipLibrary library(resources);
  const std::optional<AudioClip> tone = library.Load("Tone");
  ASSERT_TRUE(tone.has_value());
  EXPECT_EQ(tone->channelCount(), 2) << "the Ogg copy, not the three-sample WAV";
}

// Every clip the game asks for is in assets/sounds/, decodes, and starts and ends quietly without clipping.
TEST(ClipLibraryTest, ShippedSoundsLoad) {
  const ResourceFolder resources(ResourceFolder::DefaultRoot());
  ClipLibrary library(resources);
  // With the two loops below this makes 29 names: 5 single sounds, 4 effects in 3 variants such as
  // "Open_1", and 12 notes named by their bare number, "1" to "12".
  std::vector<std::string> names = {"Bomb", "Zort", "Button", "Success", "Fail"};
  for (const char* effect : {"Open", "Close", "Flip", "Rank"})
    for (int k = 1; k <= 3; ++k) names.push_back(std::string(effect) + "_" + std::to_string(k));
  for (int note = 1; note <= 12; ++note) names.push_back(std::to_string(note));

  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::optional<AudioClip> clip = library.Load(name);
    // An assertion, not an expectation, because the checks below dereference the clip. It ends the
    // test at the first missing sound, so later names go unchecked until that one is there.
    ASSERT_TRUE(clip.has_value()) << "missing from " << resources.Roots().back();
    EXPECT_EQ(clip->sampleRate(), 44100);
    EXPECT_EQ(clip->channelCount(), 1);
    EXPECT_GT(clip->durationSeconds(), 0.05);
    EXPECT_LT(clip->durationSeconds(), 1.0);
    const auto samples = clip->samples();
    int peak = 0;
    // Widened to int so that -32768 has a positive counterpart, 32768, which 16 bits cannot hold.
    for (std::int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 8000) << "nearly silent";
    // A peak of 32767 already fails, because a sample at full scale cannot be told from one that
    // was cut off there. The lower bound of 8000 is about a quarter of full scale.
    EXPECT_LT(peak, 32767) << "clipped";
    // A sound that begins or ends far from zero makes the output jump, which is heard as a click;
    // 100 is about 0.3% of full scale.
    EXPECT_LT(std::abs(static_cast<int>(samples.front())), 100) << "starts with a click";
    EXPECT_LT(std::abs(static_cast<int>(samples.back())), 100) << "ends with a click";
  }
}

}  // namespace
}  // namespace engine::audio
