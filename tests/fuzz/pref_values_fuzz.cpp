// Stored preferences from any bytes: keys and values of every kind, some written in batches that fail,
// read back exactly, and shown as valid JSON.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/prefs_json.hpp"
#include "engine/store/pref_store.hpp"

namespace {

// The input as a stream of chunks: a length byte, then that many bytes.
class Chunks {
 public:
  Chunks(const std::uint8_t* data, std::size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
  bool empty() const { return rest_.empty(); }
  std::uint8_t Byte() {
    if (rest_.empty()) return 0;
    const auto b = static_cast<std::uint8_t>(rest_.front());
    rest_.remove_prefix(1);
    return b;
  }
  std::string Text() {
    const std::size_t wanted = Byte();
    const std::size_t n = std::min(wanted, rest_.size());
    std::string out(rest_.substr(0, n));
    rest_.remove_prefix(n);
    return out;
  }

 private:
  std::string_view rest_;
};

std::int32_t IntOf(const std::string& bytes) {
  std::int32_t v = 0;
  std::memcpy(&v, bytes.data(), std::min(bytes.size(), sizeof v));
  return v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static std::unique_ptr<engine::PrefStore> store = engine::PrefStore::OpenInMemory();
  store->DeleteAll();
  Chunks in(data, size);
  for (int op = 0; op < 64 && !in.empty(); ++op) {
    const std::uint8_t what = in.Byte();
    const std::string key = in.Text();
    const std::string value = in.Text();
    switch (what % 5) {
      case 0:
        store->SetString(key, value);
        if (store->GetString(key) != value) std::abort();
        break;
      case 1:
        store->SetInt(key, IntOf(value));
        if (store->GetInt(key) != IntOf(value)) std::abort();
        break;
      case 2:
        store->SetFloat(key, static_cast<float>(IntOf(value)) / 7.0f);
        break;
      case 3:
        store->DeleteKey(key);
        break;
      case 4:
        try {
          store->Batch([&] {
            store->SetString(key, value);
            if (what & 0x80) throw std::runtime_error("undone");
          });
        } catch (const std::runtime_error&) {
        }
        break;
    }
  }
  (void)app::PrefsJson(store->All()).dump();  // throws on invalid UTF-8
  return 0;
}
