/*
 * Runs one cell of the puzzle board, from building its look to being switched, counted and blown
 * up. StartFunc dresses the cell and gives it its own material. SetNeededConnectionNumber works a
 * clue's target out of its neighbours, for which the shared board table must be filled.
 * ChangeSituation flips the state, CheckSituation recounts the clue, and Update turns both into
 * body movement, colour and text. Switching a bomb stops that normal play and, after a delay,
 * throws the surrounding cells. Colour and movement run through tweens, so the state changes at
 * once and the look follows.
 */
#include "game/board/block.hpp"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/core/scene.hpp"
#include "engine/physics/box_collider.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_filter.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/time/time.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/ui/image.hpp"
#include "game/board/m_input.hpp"
#include "game/board/material_holder.hpp"
#include "game/board/rules/clue_text_fit.hpp"
#include "game/common/m_haptic.hpp"
#include "game/common/my_sound_system.hpp"

namespace game {

using engine::Color;
using engine::Vec3;

namespace {

// The weak pointer gives the tween a liveness test without keeping the material alive; the raw
// pointers in the getters and setters are good only while that test holds.
engine::TweenTarget MaterialTarget(const std::shared_ptr<engine::render::Material>& m) {
  std::weak_ptr<engine::render::Material> w = m;
  return {m.get(), [w] { return !w.expired(); }};
}

/// A colour tween on a material this cell keeps alive.
engine::TweenHandle TweenColor(engine::TweenManager& tweens, const std::shared_ptr<engine::render::Material>& m,
                               const Color& end, float duration) {
  engine::render::Material* raw = m.get();
  return tweens.To(
      MaterialTarget(m), [raw] { return raw->color; }, [raw](Color c) { raw->color = c; }, end, duration);
}

}  // namespace

CellKind Block::Kind() const {
  // Bomb comes before Drawable because a bomb cell can carry both flags, as ChangeSituation
  // expects; in the other order it would be reported as an ordinary drawable cell.
  if (Bomb) return CellKind::Bomb;
  if (Drawable) return CellKind::Drawable;
  if (NotDrawable) return CellKind::NotDrawable;
  if (Number) return CellKind::Clue;
  return CellKind::None;
}

void Block::SetKind(CellKind kind) {
  Drawable = Switchable(kind);
  NotDrawable = kind == CellKind::NotDrawable;
  Number = kind == CellKind::Clue;
  Bomb = kind == CellKind::Bomb;
}

Block* Block::OfMesh(const engine::GameObject& mesh) {
  const engine::Transform* body = mesh.transform().parent();
  const engine::Transform* cell = body ? body->parent() : nullptr;
  return cell ? cell->gameObject().GetComponent<Block>() : nullptr;
}

engine::Transform* Block::Body() const {
  const engine::Transform& t = transform();
  return t.childCount() > kBodyChild ? &t.GetChild(kBodyChild) : nullptr;
}

bool Block::SolutionMarked() const { return transform().GetChild(kSolutionMarkChild).gameObject().activeSelf(); }

// Null when there is no M_Input or the number is out of range; callers treat that as a cell
// without a board. The pointer goes into M_Input's own container, so look it up afresh rather than
// keep it.
BlockLists* Block::OwnLists() const {
  M_Input* input = M_Input::I.Get();
  if (!input || blockListsNumber < 0 || blockListsNumber >= static_cast<int>(input->blockLists.size())) return nullptr;
  return &input->blockLists[static_cast<std::size_t>(blockListsNumber)];
}

Block* Block::CellAt(int x, int y) const {
  const BlockLists* lists = OwnLists();
  return lists ? lists->At(x, y) : nullptr;
}

template <class F>
void Block::ForEachNeighbour(const BlockLists& lists, F&& f) const {
  // The table and the cells are made together; a table of another board lists nobody.
  if (listIndex < 0 || lists.neighbours.size() != lists.cells.size()) return;
  const engine::Ref<Block>* cells = lists.cells.data();
  for (const std::uint32_t i : lists.neighbours.Of(static_cast<std::size_t>(listIndex)))
    if (const Block* n = cells[i].Get()) f(*n);
}

MaterialHolder* Block::OwnHolder() const {
  // The cell sits under its board parent, under its level base.
  const engine::Transform* boardParent = transform().parent();
  const engine::Transform* base = boardParent ? boardParent->parent() : nullptr;
  return base ? base->gameObject().GetComponent<MaterialHolder>() : nullptr;
}

void Block::StartFunc() {
  engine::Transform& t = transform();
  M_Input* input = M_Input::I.Get();
  const bool stackLevel = input && input->StackControlPart;

  // 1-2: the parts the cell is made of; the template hands over the ones it made.
  engine::Transform& body = t.GetChild(kBodyChild);
  engine::Transform& clueLayer = t.GetChild(kClueLayerChild);
  // Each of these parts is looked up only if nothing has assigned it yet, so the child order
  // matters here just for parts that were not handed over.
  if (!FakeMesh) FakeMesh = t.GetChild(0).gameObject().ref();
  FakeMesh->SetActive(false);
  if (!RealMesh) RealMesh = body.GetChild(0).gameObject().ref();
  if (!EffectImage) EffectImage = clueLayer.GetChild(1).gameObject().GetComponentRef<engine::ui::Image>();
  if (!BombObject) BombObject = clueLayer.GetChild(2).gameObject().ref();

  // 3-4: the cell's own material, so recolouring it touches no other cell.
  auto* renderer = RealMesh->GetComponent<engine::render::MeshRenderer>();
  if (!renderer || !renderer->sharedMaterial()) throw std::logic_error("cell mesh without a material");
  const bool ownLook = NotDrawable && partLooks && partLooks->notDrawable;
  newMat = (ownLook ? partLooks->notDrawable : renderer->sharedMaterial())->Clone();
  renderer->SetMaterial(newMat);
  // The colour SetSwitched returns to when the cell goes off. Drawable cells take DrawableColor
  // for it instead of the material's own, and are painted with it right away.
  NormalColor = newMat->color;
  if (Drawable) {
    NormalColor = DrawableColor;
    newMat->color = DrawableColor;
  }

  // 5: the back panel moves with the body from here on. The body still sits unmoved in its
  // cell, so the panel keeps its local pose; else its world pose is kept.
  backPanel = t.GetChild(kBackPanelChild).gameObject().ref();
  const bool bodyUnmoved = body.localPosition() == Vec3(0, 0, 0) && body.localRotation() == engine::Identity() &&
                           body.localScale() == Vec3(1, 1, 1);
  backPanel->transform().SetParent(&body, !bodyUnmoved);

  // 6: clue cells show their number and the clue layer; cells that are switched, and every cell of
  // a stack level, show none.
  const bool showsNumber = !(Drawable || NotDrawable || stackLevel);
  if (NumberText) NumberText->gameObject().SetActive(showsNumber);
  if (showsNumber && Number) {
    ShowClueLayer(clueLayer.gameObject());
    effectObject = clueLayer.GetChild(0).gameObject().ref();
    if (auto* fx = effectObject->GetComponent<engine::render::MeshRenderer>(); fx && fx->sharedMaterial()) {
      newMatEffect = fx->sharedMaterial()->Clone();
      fx->SetMaterial(newMatEffect);
    }
    if (EffectImage) EffectImage->gameObject().SetActive(true);
    if (input && input->NumberFrontBlockColored) newMat->color = ManuelActiveColor;
  }

  // 7-8.
  body.gameObject().SetActive(true);
  // The row picks the colour: y = 0 samples at 0 and y = 17 at about 1. FrontBlockColored then
  // overrides the result with the fixed colour.
  if (input) ActiveColor = input->settings.cellColors.Evaluate(posVector.y * 0.05882353f);
  if (input && input->FrontBlockColored) ActiveColor = ManuelActiveColor;

  // 9: the number lies flat, turned with the view.
  const MaterialHolder* holder = OwnHolder();
  const float r = holder ? holder->RotationLevel : 0.0f;
  const float theta = t.localEulerAngles().y;
  if (NumberText) {
    NumberText->transform().SetLocalEulerAngles({90, r != 0 ? r + theta : theta, 0});
  }
  if (r != 0 && body.childCount() > 4) {
    engine::Transform& panelChild = body.GetChild(4);
    if (panelChild.childCount() > 0) {
      engine::Transform& c0 = panelChild.GetChild(0);
      const Vec3 e = c0.localEulerAngles();
      c0.SetLocalEulerAngles({e.x, r, e.z});
    }
  }

  // 10.
  if (!(input && input->UnlockAbleLevel)) isGameStart = true;

  // 11-12: on the first bomb level every bomb pulses as a warning and wears a marker.
  engine::TweenManager& tweens = engine::Tweens(*this);
  if (Bomb && input && input->settings.bombWarning) {
    // While this flag is set SetSwitched leaves the material's colour alone, so the endless pulse
    // and a switch tween do not compete for it.
    BombColorAnim = true;
    if (input->settings.bombMarker) {
      engine::GameObject& marker = scene().Instantiate(input->settings.bombMarker, t.position(), engine::Identity());
      marker.transform().SetParent(&t, true);
      marker.transform().SetLocalPosition({0, 0.3f, 0});
      if (marker.transform().childCount() > 0)
        if (auto* mr = marker.transform().GetChild(0).gameObject().GetComponent<engine::render::MeshRenderer>();
            mr && mr->sharedMaterial())
          TweenColor(tweens, mr->sharedMaterial(), BombWarningColor(), 1)
              .SetLoops(-1, engine::LoopType::Yoyo)
              .SetEase(engine::EaseType::Linear);
    }
  }
  if (BombColorAnim)
    TweenColor(tweens, newMat, BombWarningColor(), 1)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetEase(engine::EaseType::Linear);

  // 13-14.
  if (holder) BlockStyle = holder->LevelStyle;
  if (NumberText) {
    NumberTextStartScale = NumberText->transform().localScale();
    NumberTextToScale = NumberTextStartScale * kCluePulseScale;
  }
}

// Works on registered clue cells only and reads the neighbours' kinds and solution marks, so these
// must be set before the call. It also resets the live count to 0; CheckSituation brings it up to
// date.
void Block::SetNeededConnectionNumber() {
  if (!Number || !Registered) return;
  const BlockLists* lists = OwnLists();
  if (!lists) return;
  ClueCount count;
  ForEachNeighbour(*lists, [&count](const Block& other) {
    const CellKind k = other.Kind();
    // The mark is looked up only for drawable neighbours; Kind reports a bomb as Bomb, so a bomb's
    // mark is not read.
    CountNeighbour(count, k, k == CellKind::Drawable && other.SolutionMarked());
  });
  ConnectionNumber = count.number;
  NeighbourNumber = count.neighbours;
  BombNumber = count.bombs;
  CurrentConnectionNumber = 0;
  if (NumberText) NumberText->text = std::to_string(ConnectionNumber);
  if (BombNumber > 0) {
    if (ShowsAllBombsSign(count)) {
      if (NumberText) NumberText->gameObject().SetActive(false);
      if (engine::Transform* body = Body(); body && body->childCount() > kAllBombsSignChild) {
        engine::Transform& sign = body->GetChild(kAllBombsSignChild);
        ShowPart(sign.gameObject(), partLooks ? &partLooks->allBombsSign : nullptr);
        if (sign.childCount() > 0) ShowPart(sign.GetChild(0).gameObject(), partLooks ? &partLooks->spark : nullptr);
      }
    }
    if (M_Input* input = M_Input::I.Get()) input->events->BombNextToClue();
  }
}

bool Block::CheckSituation() {
  const M_Input* input = M_Input::I.Get();
  if (const BlockLists* lists = OwnLists()) return CheckSituation(*lists, input && input->StackControlPart);
  if (Number) CurrentConnectionNumber = 0;
  return Satisfied(Kind(), input && input->StackControlPart, ActiveBool, CurrentConnectionNumber, ConnectionNumber);
}

// Not a pure query: for a clue it stores the fresh neighbour count, which Update then shows. A
// caller that already holds the table can use this form to spare the lookup.
bool Block::CheckSituation(const BlockLists& own, bool stackLevel) {
  if (Number) {
    int on = 0;
    ForEachNeighbour(own, [&on](const Block& other) { on += other.ActiveBool ? 1 : 0; });
    CurrentConnectionNumber = on;
  }
  return Satisfied(Kind(), stackLevel, ActiveBool, CurrentConnectionNumber, ConnectionNumber);
}

void Block::SetSwitched(bool on) {
  // An unchanged state returns early, so a repeated call does not start another colour tween.
  // Sound and haptics stay in ChangeSituation, which leaves this usable for silent switching.
  if (!Drawable || ActiveBool == on) return;
  ActiveBool = on;
  if (!BombColorAnim) TweenColor(engine::Tweens(*this), newMat, on ? ActiveColor : NormalColor, 0.3f);
}

void Block::ChangeSituation() {
  if (Drawable) {
    SetSwitched(!ActiveBool);
    M_Input* input = M_Input::I.Get();
    if (M_Haptic* h = input ? input->Haptics() : nullptr) h->SoftImpact();
    if (!(input && input->Melodili)) MySoundSystem::PlaySound(ActiveBool ? "Open" : "Close");
  }
  if (isGameStart && Drawable && Bomb) {
    // Cleared first, so a second switch does not set the bomb off again, and Update stops steering
    // the body, which BombFunc is about to move itself.
    isGameStart = false;
    BombFunc();
  }
}

void Block::BombFunc() {
  engine::Ref<Block> self = ref<Block>();
  // The handle is a parameter, not a capture, because a coroutine copies its parameters into its
  // frame, while captures would die with this temporary lambda. It is tested after the wait since
  // the cell may be destroyed in those 0.8 seconds.
  engine::StartRoutine(*this, [](engine::Ref<Block> b) -> engine::Routine {
    co_await engine::WaitSeconds{0.8f};
    if (b) b->BombEffectToConnections();
  }(self));
  ShowClueLayer(transform().GetChild(kClueLayerChild).gameObject());
  if (BombObject) {
    // It faces the player as the numbers do.
    if (NumberText) BombObject->transform().SetLocalRotation(NumberText->transform().localRotation());
    ShowPart(*BombObject, partLooks ? &partLooks->bomb : nullptr);
  }
  if (engine::Transform* body = Body())
    engine::Tweens(*this).LocalMove(*body, {0, -1, 0}, 0.6f).SetEase(engine::EaseType::OutBounce);
  if (M_Input* input = M_Input::I.Get()) input->events->Failed(kBombFailText);
}

void Block::BombEffectToConnections() {
  // BlockStyle and the cell's position decide which places the blast reaches. Negative coordinates
  // are dropped by the Short method, and a place where CellAt finds no cell is skipped.
  for (const GridPos n : BlastNeighbours(BlockStyle, {X(), Y()})) BombEffectToConnectionsShort(n.x, n.y);
  MySoundSystem::PlaySound("Bomb");
  // The blast itself: fire and smoke where the bomb sat, the bomb swelling as it goes.
  if (const M_Input* input = M_Input::I.Get(); input && input->BombBlast) {
    const Vec3 at = transform().TransformPoint({0, 0.4f, 0});
    scene().Instantiate(input->BombBlast, at, engine::Identity());
  }
  if (BombObject) engine::Tweens(*this).PunchScale(BombObject->transform(), {0.5f, 0.5f, 0.5f}, 0.5f, 6);
}

void Block::BombEffectToConnectionsShort(int x, int y) {
  if (x < 0 || y < 0) return;
  if (Block* n = CellAt(x, y)) n->BombEffect(transform().position());
}

void Block::BombEffect(const Vec3& center) {
  if (const M_Input* input = M_Input::I.Get()) input->events->BombThrewCell();
  if (RealMesh)
    if (auto* c = RealMesh->GetComponent<engine::physics::Collider>()) c->SetEnabled(false);
  if (auto* box = gameObject().GetComponent<engine::physics::BoxCollider>()) box->SetEnabled(true);
  auto* body = gameObject().GetComponent<engine::physics::Rigidbody>();
  if (!body) return;
  body->SetKinematic(false);
  body->SetUseGravity(true);
  thrownFrom_ = transform().position().y;
  const Vec3 d = transform().position() - center;
  // The push grows with distance from the bomb. For d = (1, 0, 0) the force is (150, 150, 0) and
  // the torque (35, 0, 0).
  body->AddForce(150.0f * d + 150.0f * Vec3(0, 1, 0));
  body->AddTorque(35.0f * d);
}

// Reads thrownFrom_ unchecked, so call it only while that holds a value, as Update does. The fall
// is measured from the height of the throw, not from zero; past the limit the body turns kinematic
// and stops falling.
void Block::StopWhenFallenAway() {
  if (transform().position().y > *thrownFrom_ - kFallenAway) return;
  thrownFrom_.reset();
  if (auto* body = gameObject().GetComponent<engine::physics::Rigidbody>()) body->SetKinematic(true);
}

void Block::Update() {
  // Comes before the isGameStart test so that a thrown cell is still brought to rest when normal
  // play is off for it.
  if (thrownFrom_) StopWhenFallenAway();
  if (!isGameStart) return;
  const M_Input* input = M_Input::I.Get();
  const bool stackLevel = input && input->StackControlPart;
  const float dt = services().time.deltaTime();

  // Switched-on cells rise to 0 and the others sit kSunkDepth lower; on a stack level drawable
  // cells stay sunk even when on.
  if (Drawable) posTarget = ActiveBool && !stackLevel ? Vec3(0, 0, 0) : Vec3(0, -kSunkDepth, 0);
  if (Number && NumberText) {
    engine::ui::Image* image = EffectImage.Get();
    if (CurrentConnectionNumber == ConnectionNumber) {
      // The text colour doubles as memory of the last frame: the shine and pulse start only on the
      // change to satisfied. Leaving the match repaints the text, which arms them again.
      if (!(NumberText->color == SatisfiedColor())) {
        NumberText->color = SatisfiedColor();
        StartShineAndPulse();
      }
      if (image) {
        image->SetFillAmount(engine::MoveTowards(image->fillAmount(), 1.0f, 4.5f * dt));
        if (image->fillAmount() == 1.0f) {
          // A frame of 0.02 seconds closes a fifth of the remaining gap; the cap keeps a frame
          // longer than 0.1 seconds from overshooting.
          Color faded = engine::Lerp(image->color(), Color{1, 1, 1, 0}, std::min(1.0f, 10 * dt));
          // The approach never ends by itself; below half an 8-bit step the fill shows nothing,
          // and is made transparent so that the board stands still (and stops being drawn).
          if (faded.a < 0.5f / 255) faded.a = 0;
          image->SetColor(faded);
        }
      }
    } else {
      NumberText->color = CurrentConnectionNumber > ConnectionNumber ? OverFullColor() : NeededColor();
      if (image) {
        image->SetFillAmount(0);
        image->SetColor(Color::White());
      }
    }
  }
  if (!engine::NearlyEqual(posTarget, posTargetLast)) {
    posTargetLast = posTarget;
    // The first target of a body already there (every clue cell's) needs no move.
    if (engine::Transform* body = Body(); body && (bodyMoved_ || body->localPosition() != posTarget)) {
      // From the first move on, the position check is bypassed, because a body in mid-tween can
      // happen to sit on the new target while the older tween still carries it elsewhere.
      bodyMoved_ = true;
      engine::Tweens(*this).LocalMove(*body, posTarget, 0.3f).SetEase(engine::EaseType::OutBounce);
    }
  }
  // Shows what is still missing: 3 needed and 2 on gives 1, and 4 on gives -1. This replaces the
  // text written by SetNeededConnectionNumber.
  if (NumberText) NumberText->text = std::to_string(ConnectionNumber - CurrentConnectionNumber);
}

// Renderers are added only when the part has none, so showing it twice adds nothing. With no look
// the part is taken as already dressed and is just activated.
void Block::ShowPart(engine::GameObject& part, const CellPartLook* look) {
  if (look && look->sprite) {
    if (!part.GetComponent<engine::render::SpriteRenderer>())
      part.AddComponent<engine::render::SpriteRenderer>(look->sprite);
  } else if (look && !part.GetComponent<engine::render::MeshRenderer>()) {
    part.AddComponent<engine::render::MeshFilter>(look->mesh);
    part.AddComponent<engine::render::MeshRenderer>(look->material);
  }
  part.SetActive(true);
}

void Block::ShowClueLayer(engine::GameObject& clueLayer) {
  // Dressed while still hidden, so its parts wake as they always have: when it shows.
  if (!EffectImage && partLooks && partLooks->dressClueLayer) EffectImage = partLooks->dressClueLayer(clueLayer);
  clueLayer.SetActive(true);
}

void Block::StartShineAndPulse() {
  engine::TweenManager& tweens = engine::Tweens(*this);
  if (newMatEffect) {
    // The texture slides by exactly one unit, from 0.4 to 1.4 for style 6 and from 1 to 2
    // otherwise, then jumps back to its start for the next run.
    const float from = BlockStyle == 6 ? 0.4f : 1.0f;
    newMatEffect->SetMainTextureOffset({from, 0});
    engine::render::Material* fx = newMatEffect.get();
    tweens
        .To(
            MaterialTarget(newMatEffect), [fx] { return fx->mainTextureOffset(); },
            [fx](engine::Vec2 v) { fx->SetMainTextureOffset(v); }, engine::Vec2(from + 1, 0), 0.45f)
        .OnComplete([fx, from] {
          fx->SetMainTextureOffset({from, 0});
        });
  }
  if (NumberText) {
    engine::Transform& nt = NumberText->transform();
    // Set back first, so a pulse that interrupts another grows from the stored size, not from a
    // half-grown one.
    nt.SetLocalScale(NumberTextStartScale);
    const Vec3 start = NumberTextStartScale;
    engine::Ref<engine::Transform> ntRef = nt.ref();
    engine::TweenManager* tw = &tweens;
    tweens.Scale(nt, NumberTextToScale, 0.15f).OnComplete([tw, ntRef, start] {
      if (ntRef) tw->Scale(*ntRef, start, 0.07f);
    });
  }
}

}  // namespace game
