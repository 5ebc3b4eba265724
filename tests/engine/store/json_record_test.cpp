// JSON records: missing and unknown members, number conversion, type errors naming the member, writing.
#include "engine/store/json_record.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/log_capture.hpp"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Two members are enough to show a record nested in another record or in a list. The default of 7
// differs from zero, so a reader that left a missing "n" untouched would give 7 where the tests
// expect 0.
struct Inner {
  int n = 7;  // never applied to a missing member
  std::string label;
  static constexpr auto kFields = std::make_tuple(JsonField("n", &Inner::n), JsonField("label", &Inner::label));
  friend bool operator==(const Inner&, const Inner&) = default;
};

// One member for each shape the tests read: scalars, string, vector, colour, nested record and
// lists of these. Defaults such as 5, 2.5 and "unnamed" differ from the zero or empty value a
// missing member must read as, so a member the reader skips shows up in the checks.
struct Sample {
  bool flag = true;
  int count = 5;
  float ratio = 2.5f;
  double precise = 1.0;
  std::string name = "unnamed";
  Vec3 pos{1, 2, 3};
  Color tint = Color::White();
  Inner inner;
  std::vector<int> ints{1};
  std::vector<float> floats;
  std::vector<std::string> names;
  std::vector<Vec3> points;
  std::vector<Inner> inners;
  std::vector<std::vector<int>> grid;
  // std::vector<bool> packs its elements and hands out proxies, so an element cannot be bound to a
  // bool& the way an int element binds to an int&.
  std::vector<bool> bits;
  std::vector<Color> colors;
  // This table ties JSON names to members, and its order is the order of writing. The test of
  // non-finite floats relies on "pos" standing before "floats", since it checks the two warnings
  // by index. A new member also needs an entry here: operator== compares it either way, but
  // without an entry it has no name to be read or written by.
  static constexpr auto kFields = std::make_tuple(
      JsonField("flag", &Sample::flag), JsonField("count", &Sample::count), JsonField("ratio", &Sample::ratio),
      JsonField("precise", &Sample::precise), JsonField("name", &Sample::name), JsonField("pos", &Sample::pos),
      JsonField("tint", &Sample::tint), JsonField("inner", &Sample::inner), JsonField("ints", &Sample::ints),
      JsonField("floats", &Sample::floats), JsonField("names", &Sample::names), JsonField("points", &Sample::points),
      JsonField("inners", &Sample::inners), JsonField("grid", &Sample::grid), JsonField("bits", &Sample::bits),
      JsonField("colors", &Sample::colors));
  friend bool operator==(const Sample&, const Sample&) = default;
};

// Without default member initializers this is a plain aggregate that the writing test fills with
// one braced list. It has no operator== because its tests compare written text.
struct Compact {
  int a;
  std::vector<int> b;
  Vec3 v;
  static constexpr auto kFields =
      std::make_tuple(JsonField("a", &Compact::a), JsonField("b", &Compact::b), JsonField("v", &Compact::v));
};

// With a single member, the text of a number can be pasted between {"f": and } and compared
// without other members around it.
struct OneFloat {
  float f;
  static constexpr auto kFields = std::make_tuple(JsonField("f", &OneFloat::f));
};

struct OneInt {
  int i;
  static constexpr auto kFields = std::make_tuple(JsonField("i", &OneInt::i));
};

TEST(JsonRecordTest, MissingMembersReadAsZeroFalseOrEmptyAllTheWayDown) {
  // An empty object makes every field missing at once, so each expectation below is also a check
  // that the default from the struct was overwritten.
  const auto s = ReadRecordFromText<Sample>("{}", "empty");
  EXPECT_FALSE(s.flag);
  EXPECT_EQ(s.count, 0);
  EXPECT_EQ(s.ratio, 0.0f);
  EXPECT_EQ(s.precise, 0.0);
  EXPECT_EQ(s.name, "");
  EXPECT_EQ(s.pos, Vec3(0, 0, 0));
  EXPECT_EQ(s.tint, (Color{0, 0, 0, 0}));
  EXPECT_EQ(s.inner, (Inner{0, ""}));
  // The struct starts this list as {1}, so an empty result shows the list was cleared and not just
  // left alone.
  EXPECT_TRUE(s.ints.empty());

  // The rule holds inside a member that is present but incomplete. "pos" starts as (1, 2, 3) and
  // the text gives y alone, so x and z become 0 instead of staying 1 and 3. The new element of
  // "inners" likewise gets n = 0, not 7.
  const auto partial = ReadRecordFromText<Sample>(R"({"pos":{"y":2},"tint":{"r":1},"inners":[{"label":"x"}]})", "p");
  EXPECT_EQ(partial.pos, Vec3(0, 2, 0));
  EXPECT_EQ(partial.tint, (Color{1, 0, 0, 0}));
  EXPECT_EQ(partial.inners, (std::vector<Inner>{{0, "x"}}));
}

TEST(JsonRecordTest, UnknownMembersAreIgnoredAndNamesMatchExactly) {
  // "Count" and "N" differ from known names in case alone and must be passed over as unknown. The
  // value of "extra" nests a list and an object, so skipping it has to find its matching end
  // before "inner" can be read.
  const auto s = ReadRecordFromText<Sample>(
      R"({"Count":3,"count":4,"extra":{"deep":[1,{"x":null}]},"inner":{"N":1,"n":2,"more":"x"}})", "unknown");
  EXPECT_EQ(s.count, 4);
  EXPECT_EQ(s.inner.n, 2);
}

TEST(JsonRecordTest, NullReadsAsAnEmptyStringListOrRecord) {
  // A null inside a list keeps its place as an empty element, so "names" still has two entries.
  // Null is not accepted everywhere: for "count", "flag" and "pos" the later tests expect an
  // error.
  const auto s = ReadRecordFromText<Sample>(R"({"name":null,"ints":null,"inner":null,"names":["a",null]})", "nulls");
  EXPECT_EQ(s.name, "");
  EXPECT_TRUE(s.ints.empty());
  EXPECT_EQ(s.inner, (Inner{0, ""}));
  EXPECT_EQ(s.names, (std::vector<std::string>{"a", ""}));
}

TEST(JsonRecordTest, AnyNumberFitsAnIntOrAFloat) {
  struct IntCase {
    const char* json;
    int expected;
  };
  // Fractions are cut toward zero, so 3.99 gives 3 and -3.99 gives -3. The range is judged after
  // the cut: 2147483647.9 is above the largest int as written, yet it reads as 2147483647.
  for (const IntCase& c : std::vector<IntCase>{{"3", 3},
                                               {"3.99", 3},
                                               {"-3.99", -3},
                                               {"-0.5", 0},
                                               {"1e3", 1000},
                                               {"2147483647", 2147483647},
                                               {"-2147483648", std::numeric_limits<int>::min()},
                                               {"2147483647.9", 2147483647}}) {
    EXPECT_EQ(ReadRecordFromText<OneInt>(std::string("{\"i\":") + c.json + "}", "int").i, c.expected) << c.json;
  }
  // The first two values lie one step outside the int range. The last is the largest unsigned
  // 64-bit number, which a plain narrowing cast would turn into -1 instead of an error.
  for (const char* outOfRange : {"2147483648", "-2147483649", "1e10", "-1e300", "18446744073709551615"}) {
    EXPECT_THROW(ReadRecordFromText<OneInt>(std::string("{\"i\":") + outOfRange + "}", "int"), JsonRecordError)
        << outOfRange;
  }
  struct FloatCase {
    const char* json;
    float expected;
  };
  // 16777217 is 2^24 + 1, which a float cannot hold, so it rounds to the even neighbour 16777216.
  // Lost precision is accepted; a value beyond the largest float is not.
  for (const FloatCase& c : std::vector<FloatCase>{{"1", 1.0f},
                                                   {"0.1", 0.1f},
                                                   {"-7", -7.0f},
                                                   {"16777217", 16777216.0f},
                                                   {"3.4028235e38", std::numeric_limits<float>::max()}}) {
    EXPECT_EQ(ReadRecordFromText<OneFloat>(std::string("{\"f\":") + c.json + "}", "float").f, c.expected) << c.json;
  }
  // 1e39 fits a double but not a float, whose limit is about 3.4e38, so the text parses and the
  // conversion to the member fails.
  EXPECT_THROW(ReadRecordFromText<OneFloat>(R"({"f":1e39})", "float"), JsonRecordError);
}

TEST(JsonRecordTest, MismatchesNameTheSourceAndTheMember) {
  struct Case {
    const char* json;
    // The path to the value: names in quotes joined by dots, with zero-based list positions in
    // brackets. It is empty when the fault concerns the whole text, as with invalid JSON or a top
    // level that is not an object.
    const char* member;
    const char* problem;
  };
  // The two overflow cases fail at different stages. 1e12 is a valid number that an int cannot
  // hold, so the error names "count". 1e999 exceeds even a double, so parsing itself fails and no
  // member is named.
  const std::vector<Case> cases = {
      {R"({"count":"3"})", R"("count")", "expected a number, got string"},
      {R"({"points":[{"x":1},{"x":"a"}]})", R"("points"[1]."x")", "expected a number, got string"},
      {R"({"ints":{}})", R"("ints")", "expected a list, got object"},
      {R"({"inner":{"n":true}})", R"("inner"."n")", "expected a number, got boolean"},
      {R"({"grid":[[1],[2,"x"]]})", R"("grid"[1][1])", "expected a number, got string"},
      {R"({"flag":1})", R"("flag")", "expected a boolean, got number"},
      {R"({"pos":[1,2,3]})", R"("pos")", "expected an object, got array"},
      {R"({"inner":5})", R"("inner")", "expected an object, got number"},
      {R"({"name":5})", R"("name")", "expected a string, got number"},
      {R"({"inners":[{"label":[]}]})", R"("inners"[0]."label")", "expected a string, got array"},
      {R"({"count":null})", R"("count")", "expected a number, got null"},
      {R"({"count":1e12})", R"("count")", "out of range"},
      {R"([1,2])", "", "expected an object at the top level, got array"},
      {R"("text")", "", "expected an object at the top level, got string"},
      {R"({"count":)", "", "invalid JSON"},
      {"", "", "invalid JSON"},
      {R"({"ratio":1e999})", "", "invalid JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    try {
      ReadRecordFromText<Sample>(c.json, "Level12");
      // Reaching this line means the bad text was accepted. ADD_FAILURE records that without
      // leaving the test, so the remaining cases still run.
      ADD_FAILURE() << "no exception";
    } catch (const JsonRecordError& e) {
      EXPECT_EQ(e.source(), "Level12");
      EXPECT_EQ(e.member(), c.member);
      EXPECT_THAT(e.problem(), HasSubstr(c.problem));
    }
  }
  // A parse error quotes a short, valid excerpt of the text, never the bytes of the whole file.
  const std::string huge = "{\"name\": \"" + std::string(1 << 20, 'x') + "\xFF\"";
  // The text holds over a million bytes and the source name about 500, so a message under 700
  // bytes has room for a short excerpt at most. Both contain a byte that is not valid UTF-8.
  try {
    ReadRecordFromText<Sample>(huge, std::string(500, 'L') + "\x80");
    ADD_FAILURE() << "no exception";
  } catch (const JsonRecordError& e) {
    EXPECT_LT(std::string(e.what()).size(), 700u);
    // By default dump() throws on a string that is not UTF-8, so this passes only if the stray
    // \xFF and \x80 did not reach the message as they were.
    EXPECT_NO_THROW((void)nlohmann::json(std::string(e.what())).dump());
  }
  try {
    // The three empty objects are valid points and push the bad one to position 3, which the
    // message must report. This check fixes the full layout of what(): source, member path,
    // problem.
    ReadRecordFromText<Sample>(R"({"points":[{},{},{},{"x":"1"}]})", "Level12");
    ADD_FAILURE() << "no exception";
  } catch (const JsonRecordError& e) {
    EXPECT_STREQ(e.what(), R"(Level12: member "points"[3]."x": expected a number, got string)");
  }
}

// The record as the document reader gives it, or its error message.
std::string ThroughDocument(std::string_view text) {
  try {
    // The source "doc" goes to both the parser and the reader, so a message from either stage can
    // be compared word for word with one from ReadRecordFromText given the same name.
    return WriteRecord(ReadRecord<Sample>(json_detail::ParseText(text, "doc"), "doc"));
  } catch (const JsonRecordError& e) {
    // A written record starts with a brace, so the prefix lets callers tell an error from a record
    // by looking at the start of the string.
    return std::string("error: ") + e.what();
  }
}

TEST(JsonRecordTest, TheDirectReaderGivesTheDocumentsValuesToTheBit) {
  struct Case {
    std::string text;
    bool direct;  // read straight from the text, not left to the document
  };
  // Many numbers sit on a rounding edge. 9007199254740992 is 2^53, up to which doubles hold every
  // whole number, and 9007199254740993 is just past it. 1e22 is the largest power of ten a double
  // holds exactly; 1e23 is not exact. 18446744073709551616 is 2^64, one more than an unsigned
  // 64-bit integer can hold. 1e-46 is too small for a float and becomes zero.
  const std::vector<Case> cases = {
      {R"({"flag":true,"count":-42,"ratio":0.1,"precise":0.1,"name":"a b","pos":{"x":1,"y":-0.0,"z":1e-7}})", true},
      {" \r\n\t{ \"ints\" : [ 1 , -2 , 3.99 , -3.99 , 1e3 , -0 ] , \"bits\" : [ true , false ] } \n ", true},
      {R"({"floats":[-0,-0.0,0,16777217,3.4028235e38,3.40282356e38,1e-45,1e-46,4.9e-324,123456789012345678901234567890]})",
       true},
      {R"({"precise":1.7976931348623157e308,"floats":[18446744073709551615,18446744073709551616,-9223372036854775809]})",
       true},
      {R"({"precise":2.2250738585072011e-308,"floats":[0.30000000000000000000000000000000000000000000001]})", true},
      // Digits and powers of ten doubles hold exactly, and just past them.
      {R"({"precise":9007199254740992e-22,"floats":[0.8660254,-0.8660254037844386,1e22,1e23,4.35,0.000001]})", true},
      {R"({"precise":9007199254740993e-22,"floats":[123456789012345678,-123456789012345678],"ints":[1e-0000001]})",
       true},
      {R"({"precise":-0.0e5,"floats":[1234567890123456789e-3,12345678901234567890e5,0.1e-22,1e000004]})", true},
      {R"({"name":"q\"\\\/\b\f\n\r\t.","names":["3,12",null,""],"tint":{"a":0.5,"r":1,"extra":[]}})", true},
      {R"({"inner":null,"inners":[{"n":2147483647,"label":"x"},null,{}],"grid":[[],[1],[2,-2147483648]]})", true},
      {R"({"points":[{"x":1,"y":2,"z":3},{"z":9}],"colors":[{"r":1,"g":0.2}],"inner":{"n":3.9,"N":7}})", true},
      {R"({"Count":3,"count":4,"extra":{"deep":[1,{"x":null,"y":[true,false,"s\n"]}],"e":-1.5E+3},"zz":{}})", true},
      {R"({"name":"caf\u00e9","count":1})", false},  // escapes other than the short ones
      {"{\"name\":\"caf\xc3\xa9\"}", false},         // bytes outside ASCII: UTF-8 to check
      {"{\"na\\u006de\":\"x\"}", false},             // a member name with an escape
      {R"({"count":1,"count":2})", false},           // the document keeps the last
      {R"({"count":"x","count":2})", false},         // ... and so no error
      {R"({"pos":{"x":1,"x":2}})", false},
      {"\xEF\xBB\xBF{\"count\":1}", false},  // a byte order mark
      {R"({"extra":)" + std::string(300, '[') + std::string(300, ']') + "}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // This starts with the struct's non-zero defaults, so the direct reader has to reset missing
    // members itself. If it did not, a text without "count" would write 5 here and 0 through the
    // document.
    Sample direct;
    EXPECT_EQ(json_detail::ReadRecordDirect(c.text, direct), c.direct);
    const std::string expected = ThroughDocument(c.text);
    // Every text in this table is valid, even those the direct reader declines. An error here
    // would mean a wrong table entry, and the comparisons below would have no record to match.
    ASSERT_EQ(expected.rfind("error", 0), std::string::npos) << expected;
    if (c.direct) {
      // Comparing written text is stricter than operator== on floats: 0.0 and -0.0 compare equal
      // as numbers but are written differently. After a false result the contents of direct are
      // not checked, so callers must not rely on them.
      EXPECT_EQ(WriteRecord(direct), expected);
    }
    // Whichever path a text takes, the public function must give the same record. For the declined
    // texts this shows that it falls back to the document reader.
    EXPECT_EQ(WriteRecord(ReadRecordFromText<Sample>(c.text, "doc")), expected);
  }
}

TEST(JsonRecordTest, TheDirectReaderLeavesEveryFaultToTheDocument) {
  // clang-format off
  const std::vector<std::string> faults = {
      "", " ", "{", R"({"count":)", R"({"count":1)", R"({"count":1,})", R"({,"count":1})", R"({"count" 1})",
      R"({"count":1}})", R"({"count":1} x)", R"({"count":1}{})", R"({'count':1})", R"({count:1})",
      R"({"count":01})", R"({"count":1.})", R"({"count":.5})", R"({"count":-})", R"({"count":+1})",
      R"({"count":1e})", R"({"count":1e+})", R"({"count":0x10})", R"({"count":NaN})", R"({"count":Infinity})",
      R"({"flag":tru})", R"({"flag":True})", R"({"name":nul})", R"({"name":"a)", "{\"name\":\"a\tb\"}",
      "{\"name\":\"a\nb\"}", R"({"name":"\x"})", R"({"name":"\)", std::string("{\"name\":\"a") + '\0' + "\"}",
      R"({"ints":[1,]})", R"({"ints":[,1]})", R"({"ints":[1 2]})", R"({"extra":[1,}]})", R"({"extra":{"a"}})",
      R"({"extra":{"a":1,}})", R"({"extra":{1:2}})", R"({"extra":[1e999]})", R"({"extra":"\u12"})",
      R"({"ratio":1e999})", R"({"count":1} /* note */)", "// note\n{}",
      // Types the record does not take.
      R"([1,2])", R"("text")", "null", "7", R"({"count":"3"})", R"({"count":null})", R"({"count":1e12})",
      R"({"count":2147483648})", R"({"count":-1e300})", R"({"count":18446744073709551616})", R"({"flag":1})",
      R"({"flag":null})", R"({"ratio":1e39})", R"({"ratio":"1"})", R"({"name":5})", R"({"name":[]})",
      R"({"pos":null})", R"({"pos":[1,2,3]})", R"({"pos":{"x":"1"}})", R"({"inner":5})", R"({"ints":{}})",
      R"({"ints":[true]})", R"({"points":[{},{},{},{"x":"1"}]})", R"({"grid":[[1],[2,"x"]]})", R"({"bits":[0]})",
      R"({"inners":[{"label":[]}]})", R"({"colors":[{"a":1e40}]})",
  };
  // clang-format on
  for (const std::string& text : faults) {
    SCOPED_TRACE(text);
    Sample direct;
    // The direct reader reports a fault by returning false, without a message of its own. That
    // holds for broken syntax and for valid JSON of the wrong type alike.
    EXPECT_FALSE(json_detail::ReadRecordDirect(text, direct));
    const std::string expected = ThroughDocument(text);
    ASSERT_EQ(expected.rfind("error: ", 0), 0u) << expected;
    try {
      ReadRecordFromText<Sample>(text, "doc");
      ADD_FAILURE() << "no exception";
    } catch (const JsonRecordError& e) {
      // The whole message must match, not just the fact of an error, so trying the direct reader
      // first leaves no trace in what the user sees.
      EXPECT_EQ(std::string("error: ") + e.what(), expected);
    }
  }
}

TEST(JsonRecordTest, WritingIsCompactInDeclarationOrder) {
  const Compact c{1, {1, 2}, {0.5f, 1.0f, 0.0f}};
  // Floats with a whole value keep ".0" while ints do not, so 1 in "a" and 1.0 in "y" stay
  // distinct in the text.
  EXPECT_EQ(WriteRecord(c), R"({"a":1,"b":[1,2],"v":{"x":0.5,"y":1.0,"z":0.0}})");
  EXPECT_EQ(WriteRecord(Inner{-3, "q\"\\\n\t\x01/\xc3\xa9"}), R"({"n":-3,"label":"q\"\\\n\t\u0001/é"})");
  // Bytes that are not UTF-8 cannot go into JSON text as they are.
  EXPECT_EQ(WriteRecord(Inner{0, "a\xff"}), "{\"n\":0,\"label\":\"a\xef\xbf\xbd\"}");
}

TEST(JsonRecordTest, ARecordRoundTrips) {
  Sample s;
  s.flag = true;
  s.count = -42;
  s.ratio = 0.1f;
  s.precise = 0.1;
  s.name = "Level \"12\"\n";
  s.pos = {1.5f, -0.0f, 1e-7f};
  s.tint = {0.2f, 0.4f, 0.6f, 0.8f};
  s.inner = {9, "inside"};
  // From here on the lists hold values that are easy to lose: the largest int, the largest and the
  // smallest normal float, a string with a comma in it, an empty string and an empty inner list.
  // Each must come back as an element of its own.
  s.ints = {1, -2, 2147483647};
  s.floats = {1.0f, 1e20f, 3.4028235e38f, 1.17549435e-38f};
  s.names = {"3,12", "", "\xe2\x82\xac"};
  s.points = {{1, 2, 3}, {-1, -2, -3}};
  s.inners = {{1, "a"}, {2, "b"}};
  s.grid = {{}, {1}, {2, 3}};
  s.bits = {true, false, true};
  s.colors = {Color::Black()};
  const std::string text = WriteRecord(s);
  // The name contains a line break, so this also shows that it was escaped and the record stays on
  // one line.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_TRUE(nlohmann::json::accept(text)) << text;
  EXPECT_EQ(ReadRecordFromText<Sample>(text, "round trip"), s);
  // The same text is read a second time from a parsed document, so both ways in must restore an
  // equal record.
  EXPECT_EQ(ReadRecord<Sample>(nlohmann::json::parse(text)), s);
}

TEST(JsonRecordTest, FloatsAreTheShortestDigitsThatReadBack) {
  struct Case {
    float value;
    const char* text;
  };
  // 123456.79f is really 123456.7890625, but eight digits already single it out, while 123456.8
  // would read back as the next float up. Likewise the smallest float is about 1.4e-45, and
  // "1e-45" is enough because no other float is nearer. Texts with an exponent get no added ".0".
  const std::vector<Case> cases = {
      {1.0f, "1.0"},
      {0.5f, "0.5"},
      {0.1f, "0.1"},
      {-2.0f, "-2.0"},
      {-0.0f, "-0.0"},
      {0.0f, "0.0"},
      {123456.79f, "123456.79"},
      {16777216.0f, "16777216.0"},
      {1e20f, "1e+20"},
      {1e-7f, "1e-07"},
      {3.4028235e38f, "3.4028235e+38"},
      {1.17549435e-38f, "1.1754944e-38"},
      {std::numeric_limits<float>::denorm_min(), "1e-45"},
  };
  for (const Case& c : cases) {
    const std::string text = WriteRecord(OneFloat{c.value});
    EXPECT_EQ(text, std::string("{\"f\":") + c.text + "}");
    const float back = ReadRecordFromText<OneFloat>(text, "float").f;
    // Comparing bytes tells -0.0 from 0.0, which operator== on floats would treat as equal.
    EXPECT_EQ(std::memcmp(&back, &c.value, sizeof back), 0) << c.text;
  }
}

TEST(JsonRecordTest, NonFiniteFloatsAreWrittenAsZeroWithAWarning) {
  testsupport::LogCapture log;
  // The empty braces still apply the defaults from the struct, which are all finite, so the two
  // values set below are the sole source of warnings.
  Sample s{};
  s.floats = {1.0f, std::numeric_limits<float>::quiet_NaN()};
  s.pos = {std::numeric_limits<float>::infinity(), 0, 0};
  const std::string text = WriteRecord(s);
  // JSON has no way to spell NaN or infinity, so writing them as they are would make the whole
  // record unreadable, not just the one member.
  EXPECT_TRUE(nlohmann::json::accept(text)) << text;
  const auto back = ReadRecordFromText<Sample>(text, "non-finite");
  EXPECT_EQ(back.floats, (std::vector<float>{1.0f, 0.0f}));
  EXPECT_EQ(back.pos.x, 0.0f);
  // This has to be an ASSERT, because the lines after it index into the list. Warnings come in the
  // order of kFields, hence "pos" first although floats was set first, and they use the same path
  // form as read errors.
  ASSERT_EQ(log.warnings().size(), 2u);
  EXPECT_THAT(log.warnings()[0], HasSubstr(R"("pos"."x")"));
  EXPECT_THAT(log.warnings()[1], HasSubstr(R"("floats"[1])"));
}

}  // namespace
}  // namespace engine
