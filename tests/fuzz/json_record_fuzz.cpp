// A record of every field type from any bytes: whenever the direct reader takes the text, the
// document reader takes it too and gives the same record to the bit; when the direct reader
// leaves it, the document gives a record or an error, nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/store/json_record.hpp"

namespace {

struct Inner {
  int n;
  std::string label;
  static constexpr auto kFields =
      std::make_tuple(engine::JsonField("n", &Inner::n), engine::JsonField("label", &Inner::label));
};

struct Every {
  bool flag;
  int count;
  std::uint8_t small;
  std::int64_t wide;
  float ratio;
  double precise;
  std::string name;
  engine::Vec3 pos;
  engine::Color tint;
  Inner inner;
  std::vector<float> floats;
  std::vector<std::string> names;
  std::vector<engine::Vec3> points;
  std::vector<Inner> inners;
  std::vector<std::vector<int>> grid;
  std::vector<bool> bits;
  static constexpr auto kFields =
      std::make_tuple(engine::JsonField("flag", &Every::flag), engine::JsonField("count", &Every::count),
                      engine::JsonField("small", &Every::small), engine::JsonField("wide", &Every::wide),
                      engine::JsonField("ratio", &Every::ratio), engine::JsonField("precise", &Every::precise),
                      engine::JsonField("name", &Every::name), engine::JsonField("pos", &Every::pos),
                      engine::JsonField("tint", &Every::tint), engine::JsonField("inner", &Every::inner),
                      engine::JsonField("floats", &Every::floats), engine::JsonField("names", &Every::names),
                      engine::JsonField("points", &Every::points), engine::JsonField("inners", &Every::inners),
                      engine::JsonField("grid", &Every::grid), engine::JsonField("bits", &Every::bits));
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  Every direct{};
  const bool tookIt = engine::json_detail::ReadRecordDirect(text, direct);
  try {
    const Every viaDocument = engine::ReadRecord<Every>(engine::json_detail::ParseText(text, "fuzz"), "fuzz");
    if (tookIt && engine::WriteRecord(direct) != engine::WriteRecord(viaDocument)) std::abort();
  } catch (const engine::JsonRecordError&) {
    if (tookIt) std::abort();  // the direct reader took a text the document refuses
  }
  return 0;
}
