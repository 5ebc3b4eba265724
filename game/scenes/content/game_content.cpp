/*
 * Builds the GameContent at load time from the JSON files under config and the pictures under art.
 * The look and sound files are first read into plain records that mirror their text form, then
 * converted: hex strings become colours and gradients, and clip names become loaded sounds. Cell
 * and floor materials are made from the converted colours, so the look must be read before them. A
 * missing configuration file or a bad colour stops the load with an exception that names it, while
 * a missing sound or picture leaves a null and the load goes on.
 */
#include "game/scenes/content/game_content.hpp"

#include <algorithm>
#include <stdexcept>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/clip_library.hpp"
#include "engine/core/log.hpp"
#include "engine/core/utf8.hpp"
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "engine/store/json_record.hpp"
#include "engine/store/resource_folder.hpp"
#include "engine/ui/sprite.hpp"
#include "game/scenes/content/leaderboard_content.hpp"

namespace game {
namespace {

// Colours stay as hex text here, so that a bad one can be reported with its member name when
// LoadGameContent converts it. The strings in kFields are the JSON keys and must match the asset.
struct LookFile {
  bool NormalLoopSystem;
  std::vector<std::vector<std::string>> TutorialLevelColor;
  std::vector<std::vector<std::string>> NormalLevelColor;
  std::vector<std::string> SuccessRandomInfoTexts;
  std::vector<std::string> TutorialHints;
  std::string DrawableColor, NotDrawableColor, NumberColor, ManuelActiveColor, BackgroundColor;
  std::vector<std::string> FloorColors;
  static constexpr auto kFields =
      std::make_tuple(engine::JsonField("NormalLoopSystem", &LookFile::NormalLoopSystem),
                      engine::JsonField("TutorialLevelColor", &LookFile::TutorialLevelColor),
                      engine::JsonField("NormalLevelColor", &LookFile::NormalLevelColor),
                      engine::JsonField("SuccessRandomInfoTexts", &LookFile::SuccessRandomInfoTexts),
                      engine::JsonField("TutorialHints", &LookFile::TutorialHints),
                      engine::JsonField("DrawableColor", &LookFile::DrawableColor),
                      engine::JsonField("NotDrawableColor", &LookFile::NotDrawableColor),
                      engine::JsonField("NumberColor", &LookFile::NumberColor),
                      engine::JsonField("ManuelActiveColor", &LookFile::ManuelActiveColor),
                      engine::JsonField("BackgroundColor", &LookFile::BackgroundColor),
                      engine::JsonField("FloorColors", &LookFile::FloorColors));
};

struct EffectFile {
  std::string clip;
  float volumeScale;
  float minPitch;
  float maxPitch;
  static constexpr auto kFields = std::make_tuple(
      engine::JsonField("clip", &EffectFile::clip), engine::JsonField("volumeScale", &EffectFile::volumeScale),
      engine::JsonField("minPitch", &EffectFile::minPitch), engine::JsonField("maxPitch", &EffectFile::maxPitch));
};

struct GroupFile {
  std::string name;
  std::vector<EffectFile> soundEffects;
  static constexpr auto kFields = std::make_tuple(engine::JsonField("name", &GroupFile::name),
                                                  engine::JsonField("soundEffects", &GroupFile::soundEffects));
};

// Both lists have the same shape, so one MakePack call for each turns them into the two packs of
// GameContent.
struct PacksFile {
  std::vector<GroupFile> soundPackSO;
  std::vector<GroupFile> soundPackSeq;
  static constexpr auto kFields = std::make_tuple(engine::JsonField("soundPackSO", &PacksFile::soundPackSO),
                                                  engine::JsonField("soundPackSeq", &PacksFile::soundPackSeq));
};

// T must offer a kFields table, which ties its members to the JSON keys. The name is passed
// without an extension; the same "config/" path serves the lookup and the error text.
template <class T>
T ReadConfig(const engine::ResourceFolder& res, const std::string& name) {
  const auto text = res.LoadText("config/" + name);
  if (!text) throw std::runtime_error("configuration config/" + name + ".json is missing");
  return engine::ReadRecordFromText<T>(*text, "config/" + name);
}

// Turns the invalid_argument of the colour parser into a runtime_error that names the member,
// since the parser sees only the text and not where it came from.
engine::Color Hex(const std::string& hex, const char* member) {
  try {
    return engine::ColorFromHex(hex.c_str());
  } catch (const std::invalid_argument&) {
    throw std::runtime_error(std::string("config/level_look: member \"") + member + "\": bad colour '" +
                             engine::Excerpt(hex) + "'");
  }
}

// Makes one gradient of each inner list, in file order. An empty outer list gives an empty result,
// but an empty inner list throws, because it has no colour to build a gradient from.
std::vector<engine::Gradient> Gradients(const std::vector<std::vector<std::string>>& lists, const char* member) {
  std::vector<engine::Gradient> out;
  for (const auto& stops : lists) {
    std::vector<engine::Color> colors;
    for (const auto& s : stops) colors.push_back(Hex(s, member));
    if (colors.empty())
      throw std::runtime_error(std::string("config/level_look: member \"") + member + "\": an empty gradient");
    out.push_back(engine::Gradient::Evenly(colors));
  }
  return out;
}

// Groups and their effects keep the order of the file.
std::shared_ptr<SoundPackSO> MakePack(const std::vector<GroupFile>& groups, engine::audio::ClipLibrary& clips) {
  auto pack = std::make_shared<SoundPackSO>();
  for (const auto& g : groups) {
    SoundEffectGroup group;
    group.name = g.name;
    for (const auto& e : g.soundEffects) {
      SoundEffect effect;
      effect.clipName = e.clip;
      // A missing clip is only warned about. The effect is still added with a null audioClip, so
      // the effects after it keep their positions in the group, and code that plays one must allow
      // for the null.
      if (auto clip = clips.Load(e.clip)) {
        effect.audioClip = std::make_shared<const engine::audio::AudioClip>(std::move(*clip));
      } else {
        engine::LogWarning("sound clip '" + e.clip + "' of '" + g.name + "' is missing");
      }
      effect.volumeScale = e.volumeScale;
      effect.minPitch = e.minPitch;
      effect.maxPitch = e.maxPitch;
      group.soundEffects.push_back(std::move(effect));
    }
    group.GenerateName();
    pack->soundEffectGroups.push_back(std::move(group));
  }
  return pack;
}

// Callers that pass no specular strength get 0.25, as the placeholder material does.
std::shared_ptr<engine::render::Material> Lit(const engine::Color& c, float specular = 0.25f) {
  auto m = engine::render::Material::Make(c);
  m->specular = specular;
  return m;
}

}  // namespace

// The caller gets either a finished GameContent or an exception, never a half-built one: a throw
// from any step drops the local pointer and what it holds.
std::shared_ptr<GameContent> LoadGameContent(const engine::ResourceFolder& res) {
  auto c = std::make_shared<GameContent>();
  c->loop = HeldInRange(ReadConfig<LevelLoopInfo>(res, "level_loop"), "config/level_loop");
  c->lists = ReadConfig<LevelLists>(res, "level_lists");
  const auto look = ReadConfig<LookFile>(res, "level_look");
  c->look.NormalLoopSystem = look.NormalLoopSystem;
  c->look.TutorialLevelColor = Gradients(look.TutorialLevelColor, "TutorialLevelColor");
  c->look.NormalLevelColor = Gradients(look.NormalLevelColor, "NormalLevelColor");
  c->look.SuccessRandomInfoTexts = look.SuccessRandomInfoTexts;
  c->look.TutorialHints = look.TutorialHints;
  c->look.DrawableColor = Hex(look.DrawableColor, "DrawableColor");
  c->look.NotDrawableColor = Hex(look.NotDrawableColor, "NotDrawableColor");
  c->look.NumberColor = Hex(look.NumberColor, "NumberColor");
  c->look.ManuelActiveColor = Hex(look.ManuelActiveColor, "ManuelActiveColor");
  c->look.BackgroundColor = Hex(look.BackgroundColor, "BackgroundColor");
  for (const auto& f : look.FloorColors) c->look.FloorColors.push_back(Hex(f, "FloorColors"));
  // Counted after conversion, so a malformed colour is reported before a wrong count. Seven or
  // nine entries both throw, and floorMaterials below therefore holds eight as well.
  if (c->look.FloorColors.size() != 8)
    throw std::runtime_error("config/level_look: member \"FloorColors\": needs 8 colours");

  // One library serves both packs but lives only until this function returns, so each effect holds
  // its own shared pointer to its clip.
  engine::audio::ClipLibrary clips(res);
  const auto packs = ReadConfig<PacksFile>(res, "sound_packs");
  c->soundPack = MakePack(packs.soundPackSO, clips);
  c->soundPackSeq = MakePack(packs.soundPackSeq, clips);

  using engine::render::Material;
  using engine::render::RenderMode;
  using engine::render::Shading;
  // The drawable, blocked and clue materials take their colours from the level look; the others up
  // to the cover have colours fixed here.
  c->cellMaterial = Lit(c->look.DrawableColor, 0.35f);
  c->notDrawableMaterial = Lit(c->look.NotDrawableColor, 0.1f);
  c->clueMaterial = Lit(c->look.NumberColor, 0.3f);
  c->placeholderMaterial = Lit(engine::Color{0.5f, 0.5f, 0.5f, 1});
  c->backPanelMaterial = Lit(engine::Color::White(), 0.05f);
  c->bombMaterial = Lit(engine::Color{0.12f, 0.12f, 0.14f, 1}, 0.6f);
  c->markerMaterial = Lit(engine::Color{0.95f, 0.3f, 0.25f, 1}, 0.4f);
  c->coverMaterial = Lit(engine::Color{0.36f, 0.38f, 0.5f, 1}, 0.2f);
  // The shine: a soft bright band on a clear strip. The effect shows half the strip at a time
  // (texture scale 0.5); the band sits at u = 0.95, outside the window at rest (offset 1 for
  // triangles and squares, 0.4 for hexagons), and crosses it while the offset slides one unit.
  {
    constexpr int kW = 256;
    // Four rows of kW texels with four bytes each, colour first and alpha last: 4096 bytes. The
    // rows are identical, as the band varies only along u.
    std::vector<std::uint8_t> px(kW * 4 * 4);
    for (int x = 0; x < kW; ++x) {
      // The half puts u at the texel's centre. Texel 243 has u = 0.951 and d = 0.026, which gives
      // alpha 254; texel 231 has d = -1.016, which the max holds at 0.
      const float u = (static_cast<float>(x) + 0.5f) / kW;
      // The half-width of 0.045 makes the band run from u = 0.905 to 0.995. The hexagon window at
      // rest covers 0.4 to 0.9, so a wider band would show in it before the effect starts.
      const float d = (u - 0.95f) / 0.045f;
      const auto a = static_cast<std::uint8_t>(255.0f * std::max(0.0f, 1.0f - d * d));
      for (int y = 0; y < 4; ++y) {
        std::uint8_t* p = &px[static_cast<std::size_t>((y * kW + x) * 4)];
        // White even where the alpha is 0, so that filtering between clear and lit texels changes
        // only the strength of the shine and not its colour.
        p[0] = p[1] = p[2] = 255;
        p[3] = a;
      }
    }
    auto shine = std::make_shared<Material>(engine::Color{1, 1, 1, 0.6f}, Shading::Unlit);
    shine->mode = RenderMode::Additive;
    auto texture = std::make_shared<engine::render::Texture>(kW, 4, std::move(px));
    // The window slides past u = 1, so the strip has to wrap: at offset 1 it covers 1 to 1.5,
    // which reads the clear half from 0 to 0.5.
    texture->wrap = engine::render::TextureWrap::Repeat;
    // A smooth band needs no smaller levels, and without them the window at rest reads only clear
    // texels, so the renderer leaves the quad out instead of blending nothing over every clue.
    texture->mipmaps = false;
    shine->mainTexture = texture;
    shine->textureScale = {0.5f, 1.0f};
    c->shineMaterial = shine;
  }
  // Same order as FloorColors, so an index into one list fits the other. Zero specular keeps
  // highlights off the floor.
  for (const auto& fc : c->look.FloorColors) c->floorMaterials.push_back(Lit(fc, 0.0f));
  // Unlike the sprites below, a missing ring is not logged; fillRing just stays null.
  if (auto p = res.Find("art/fill_ring.svg")) c->fillRing = engine::render::Texture::FromFile(*p, {256, 256});
  // Returns null after a warning when the picture is missing, so users of these sprites must allow
  // for null.
  auto sprite = [&](const char* file, int px) -> std::shared_ptr<const engine::ui::Sprite> {
    auto path = res.Find(std::string("art/") + file);
    if (!path) {
      engine::LogWarning(std::string("picture art/") + file + " is missing");
      return nullptr;
    }
    auto s = std::make_shared<engine::ui::Sprite>();
    s->name = file;
    // The pixel count sets both the raster resolution and the sprite's size, so raising it for
    // sharpness also changes the size: 128 gives 128 by 128.
    s->texture = engine::render::Texture::FromFile(*path, {px, px});
    s->size = {static_cast<float>(px), static_cast<float>(px)};
    return s;
  };
  c->roundedSprite = sprite("rounded.svg", 256);
  c->homeSprite = sprite("home.svg", 128);
  c->handSprite = sprite("hand.svg", 128);
  c->settingsSprite = sprite("settings.svg", 128);
  c->soundOnSprite = sprite("sound_on.svg", 128);
  c->soundOffSprite = sprite("sound_off.svg", 128);
  c->leaderboard = LoadLeaderboardContentOrNone(res);
  // The home path and the footer.
  c->trophySprite = sprite("icons/trophy.svg", 128);
  c->lockSprite = sprite("icons/lock.svg", 128);
  // The daily card, pop-up and calendar.
  c->calendarSprite = sprite("icons/calendar.svg", 128);
  c->todaySprite = sprite("icons/today.svg", 128);
  c->chevronLeftSprite = sprite("icons/chevron_left.svg", 128);
  c->chevronRightSprite = sprite("icons/chevron_right.svg", 128);
  c->crossSprite = sprite("icons/cross.svg", 128);
  return c;
}

}  // namespace game
