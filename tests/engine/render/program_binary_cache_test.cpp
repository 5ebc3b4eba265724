// Shader programs kept from run to run: the file, and a program loaded from it or compiled anew.
#include "engine/render/program_binary_cache.hpp"

#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/render/gl_program.hpp"
#include "engine/render/mesh_shapes.hpp"
#include "engine/render/ui_geometry.hpp"
#include "engine/store/data_folder.hpp"
#include "tests/engine/render/gl_test_support.hpp"
#include "tests/support/log_capture.hpp"

namespace engine::render {
namespace {

TEST(ProgramBinaryFile, RoundTripsForItsDriverAndAnyOtherFileGivesNoBinaries) {
  const ProgramBinaries binaries{{ProgramSourceKey("v1", "f1"), {7, std::string("\0bin\xff", 5)}},
                                 {ProgramSourceKey("v2", "f2"), {7, ""}}};
  const std::string file = SerializeProgramBinaries("Mesa | llvmpipe | 3.0", binaries);
  EXPECT_EQ(ParseProgramBinaries(file, "Mesa | llvmpipe | 3.0"), binaries);
  EXPECT_TRUE(ParseProgramBinaries(file, "Mesa | llvmpipe | 3.1").empty());  // a driver update
  EXPECT_TRUE(ParseProgramBinaries("", "Mesa | llvmpipe | 3.0").empty());
  EXPECT_TRUE(ParseProgramBinaries("not a cache\n", "Mesa | llvmpipe | 3.0").empty());
  // Cut anywhere, or with more after its end: nothing of it is trusted.
  EXPECT_TRUE(ParseProgramBinaries(file + "x", "Mesa | llvmpipe | 3.0").empty());
  const std::size_t header = std::string("gridlight program binaries 2\nMesa | llvmpipe | 3.0\n").size();
  for (std::size_t cut = header; cut < file.size(); ++cut)
    EXPECT_TRUE(ParseProgramBinaries(file.substr(0, cut), "Mesa | llvmpipe | 3.0").empty()) << cut;
  // A file of the version before, which had no digests, is simply written anew.
  std::string older = file;
  older.replace(0, header, "gridlight program binaries 1\nMesa | llvmpipe | 3.0\n");
  EXPECT_TRUE(ParseProgramBinaries(older, "Mesa | llvmpipe | 3.0").empty());
}

TEST(ProgramBinaryFile, ABinaryUnderAnotherKeyOrChangedIsLeftOut) {
  const std::uint64_t ui = ProgramSourceKey("ui", "ui"), mesh = ProgramSourceKey("mesh", "mesh"),
                      text = ProgramSourceKey("text", "text");
  const ProgramBinaries binaries{{ui, {7, "UI-PROGRAM"}}, {mesh, {7, "MESHPROGRM"}}, {text, {7, "TEXT-PROGRAM"}}};
  const std::string file = SerializeProgramBinaries("driver", binaries);
  // The two binaries of one size trade places in the file, each record's key and digest kept.
  std::string swapped = file;
  const std::size_t a = swapped.find("UI-PROGRAM"), b = swapped.find("MESHPROGRM");
  swapped.replace(a, 10, "MESHPROGRM");
  swapped.replace(b, 10, "UI-PROGRAM");
  EXPECT_EQ(ParseProgramBinaries(swapped, "driver"), (ProgramBinaries{{text, {7, "TEXT-PROGRAM"}}}));
  std::string changed = file;
  changed[changed.find("TEXT-PROGRAM")] = 't';
  EXPECT_EQ(ParseProgramBinaries(changed, "driver").count(text), 0u);
  EXPECT_EQ(ParseProgramBinaries(changed, "driver").size(), 2u);
}

TEST(ProgramBinaryFile, KeysTellProgramsApart) {
  EXPECT_EQ(ProgramSourceKey("ab", "c"), ProgramSourceKey("ab", "c"));
  EXPECT_NE(ProgramSourceKey("ab", "c"), ProgramSourceKey("a", "bc"));  // the same text split elsewhere
  EXPECT_NE(ProgramSourceKey("ab", "c"), ProgramSourceKey("ab", "d"));
}

constexpr const char* kVertex =
    "uniform mat4 uMvp;\nlayout(location = 0) in vec3 aPos;\n"
    "void main() { gl_Position = uMvp * vec4(aPos, 1.0); }\n";
constexpr const char* kFragment = "uniform vec4 uTint;\nout vec4 outColor;\nvoid main() { outColor = uTint; }\n";

bool Usable(const GlProgram& p) {
  GLint linked = 0;
  glGetProgramiv(p.id(), GL_LINK_STATUS, &linked);
  return linked && p.Uniform("uMvp") >= 0 && p.Uniform("uTint") >= 0 && glGetError() == GL_NO_ERROR;
}

TEST(ProgramBinaryCacheGl, AKeptProgramLoadsNextRunAndABrokenFileOnlyCostsACompile) {
  std::string whyNot;
  SdlGlSurface* surface = rendertest::SharedSurface(&whyNot);
  if (!surface) GTEST_SKIP() << whyNot;
  surface->MakeCurrent();
  testsupport::TempDir dir;
  const DataFolder folder(dir.path());
  const std::string driver = "test driver";
  {
    ProgramBinaryCache cache(folder, driver);
    EXPECT_TRUE(Usable(GlProgram(surface->isGles(), kVertex, kFragment, &cache)));
  }
  const ProgramBinaries kept = ParseProgramBinaries(folder.Read(ProgramBinaryCache::kFileName).value(), driver);
  ASSERT_EQ(kept.size(), 1u);
  {
    ProgramBinaryCache cache(folder, driver);  // the next run
    EXPECT_TRUE(Usable(GlProgram(surface->isGles(), kVertex, kFragment, &cache)));
  }
  // Every binary's bytes turned over: the driver refuses them, the program compiles and the
  // file holds its new binary.
  ProgramBinaries broken = kept;
  for (auto& [key, binary] : broken)
    for (char& c : binary.bytes) c = static_cast<char>(~c);
  folder.WriteAtomic(ProgramBinaryCache::kFileName, SerializeProgramBinaries(driver, broken));
  testsupport::LogCapture log;
  {
    ProgramBinaryCache cache(folder, driver);
    EXPECT_TRUE(Usable(GlProgram(surface->isGles(), kVertex, kFragment, &cache)));
  }
  EXPECT_NE(ParseProgramBinaries(folder.Read(ProgramBinaryCache::kFileName).value(), driver), broken);
  EXPECT_TRUE(log.errors().empty());
  // A file that is not a cache at all is the same as none.
  folder.WriteAtomic(ProgramBinaryCache::kFileName, "garbage");
  ProgramBinaryCache cache(folder, driver);
  EXPECT_TRUE(Usable(GlProgram(surface->isGles(), kVertex, kFragment, &cache)));
  EXPECT_EQ(ParseProgramBinaries(folder.Read(ProgramBinaryCache::kFileName).value(), driver).size(), 1u);
}

TEST(ProgramBinaryCacheFolder, AFolderThatCannotBeWrittenIsSaidOnceAndTheProgramsStayForTheRun) {
  testsupport::TempDir dir;
  const std::filesystem::path path = std::filesystem::path(dir.path()) / "data";
  const DataFolder folder(path);
  testsupport::LogCapture log;
  ProgramBinaryCache cache(folder, "test driver");
  std::filesystem::remove(path);
  std::ofstream(path) << "a file where the folder was";  // no file can go in it, even for root
  cache.Store(1, {7, "one"});
  cache.Store(2, {7, "two"});
  EXPECT_EQ(log.warnings().size(), 1u);
  ASSERT_NE(cache.Find(2), nullptr);
  EXPECT_EQ(cache.Find(2)->bytes, "two");
  EXPECT_TRUE(log.errors().empty());
}

// The renderer's own programs, kept in a folder between its runs: a file whose binaries were
// swapped between programs (each loads, and draws something else) is found out and rebuilt.
class ProgramCacheFrameTest : public rendertest::GlRenderTest {
 protected:
  /// A new renderer on the folder's cache (a new run) draws a lit prism and an interface rect.
  std::vector<std::uint8_t> DrawARun(const DataFolder& folder) {
    scene.reset();
    renderer.reset();
    renderer = std::make_unique<GlRenderer>(*rendertest::SharedSurface(), resources, GlRendererOptions{}, &folder);
    scene = std::make_unique<Scene>(services.Use(*renderer).services());
    AddCamera({0, 0, -10}, Color::Rgb(0.1f, 0.2f, 0.3f));
    AddMesh(SharedCellPrism(CellShape::Square), Material::Make(Color::Rgb(0.8f, 0.3f, 0.2f)), {0, 0, 0}, {-90, 0, 0});
    UiDrawList list;
    list.items.push_back(ScreenRectItem({20, 700}, {200, 760}, Color::Rgb(0.9f, 0.9f, 0.1f)));
    return Frame(list)->pixels();
  }
};

TEST_F(ProgramCacheFrameTest, SwappedBinariesAreCompiledAnewAndTheFrameIsDrawnAsBefore) {
  testsupport::TempDir dir;
  const DataFolder folder(dir.path());
  const std::vector<std::uint8_t> drawn = DrawARun(folder);
  const std::string file = folder.Read(ProgramBinaryCache::kFileName).value();
  const std::size_t driverStart = file.find('\n') + 1;
  const std::string driver = file.substr(driverStart, file.find('\n', driverStart) - driverStart);
  const ProgramBinaries kept = ParseProgramBinaries(file, driver);
  ASSERT_EQ(kept.size(), 2u);  // the mesh pass's first program and the interface's
  // Each key given the other's binary, with digests that match: only the programs tell.
  ProgramBinaries swapped;
  swapped[kept.begin()->first] = std::next(kept.begin())->second;
  swapped[std::next(kept.begin())->first] = kept.begin()->second;
  folder.WriteAtomic(ProgramBinaryCache::kFileName, SerializeProgramBinaries(driver, swapped));
  testsupport::LogCapture log;
  EXPECT_EQ(DrawARun(folder), drawn);
  const std::string rebuilt = folder.Read(ProgramBinaryCache::kFileName).value();
  const ProgramBinaries now = ParseProgramBinaries(rebuilt, driver);
  EXPECT_EQ(now.size(), 2u);
  for (const auto& [key, binary] : now) EXPECT_NE(binary, swapped.at(key));
  // The runs after load what was kept, draw the same, and leave the file as it is.
  EXPECT_EQ(DrawARun(folder), drawn);
  EXPECT_EQ(folder.Read(ProgramBinaryCache::kFileName).value(), rebuilt);
  EXPECT_TRUE(log.errors().empty());
}

}  // namespace
}  // namespace engine::render
