// M_Stack: set-up, start cell, step queue and the animated moves of a stack piece.
#include "game/board/m_stack.hpp"

#include <limits>
#include <stdexcept>
#include <string>

#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/text_mesh.hpp"
#include "engine/tween/tween_manager.hpp"
#include "game/board/block.hpp"
#include "game/board/m_block_stack.hpp"
#include "game/board/m_input.hpp"
#include "game/board/m_stack_mesh.hpp"
#include "game/board/material_holder.hpp"
#include "game/board/rules/connector_angle.hpp"

namespace game {

using engine::GameObject;
using engine::Vec3;

// Needs StackNumber and StackObjectID to be set already. It throws on a missing child because the
// layer is child 0 and FixedUpdate scales child 1.
void M_Stack::StartFunc() {
  engine::Transform& self = transform();
  if (self.childCount() < 2) throw std::logic_error("stack piece without its segment layer and body");
  StackMeshLayer = self.GetChild(0).gameObject().ref();
  engine::Transform& layer = StackMeshLayer->transform();
  engine::Scene& s = scene();

  // One material for every segment of the piece, in its colour.
  std::shared_ptr<engine::render::Material> material;
  // Segments are appended behind the number text, so segment i is child i + 1 for now. Three units
  // sit at heights 0, 0.25 and 0.5.
  for (int i = 0; i < StackNumber && StackMeshPrefab; ++i) {
    GameObject& seg = s.Instantiate(StackMeshPrefab);
    seg.transform().SetPosition(self.position());
    seg.transform().SetParent(&layer, true);
    seg.transform().SetLocalPosition({0, kSegmentHeight * static_cast<float>(i), 0});
    // The segment's own renderer wears the piece's colour; its connector art keeps its own.
    if (auto* r = seg.GetComponent<engine::render::MeshRenderer>()) {
      if (!material) {
        // A copy, so that colouring the piece does not change the prefab's shared material; the
        // remaining segments reuse this copy.
        material = r->sharedMaterial() ? std::make_shared<engine::render::Material>(*r->sharedMaterial())
                                       : std::make_shared<engine::render::Material>();
        material->color = StackColor;
      }
      r->SetMaterial(material);
    }
  }
  // Read while the text is still child 0: for three units the top segment is child 3. Once the
  // text moves to the end this index would be wrong.
  if (StackNumber >= 1 && layer.childCount() > StackNumber)
    lastStackMesh = layer.GetChild(StackNumber).gameObject().ref();
  engine::Transform& text = layer.GetChild(0);
  StackNumberText = text.gameObject().GetComponentRef<engine::render::TextMesh>();
  const MaterialHolder* holder = self.parent() ? self.parent()->gameObject().GetComponent<MaterialHolder>() : nullptr;
  if (holder && holder->RotationLevel == 180) text.SetLocalEulerAngles({90, 180, 0});
  // For three units this is 0.25 * 2 + 0.051 = 0.551, just over the top segment's origin.
  text.SetLocalPosition({0, kSegmentHeight * static_cast<float>(StackNumber - 1) + 0.051f, 0});
  // Puts the bottom segment at child 0, where Move and Collect look for it.
  text.SetAsLastSibling();
  FindPosVector();
}

// Squared distances are enough to compare, and the strict test keeps the earlier cell on a tie.
// The result is nullptr without a parent or without cells.
GameObject* M_Stack::FindClosestEnemy() const {
  const engine::Transform* base = transform().parent();
  if (!base || base->childCount() == 0) return nullptr;
  const Vec3 here = transform().position();
  GameObject* best = nullptr;
  float bestD = std::numeric_limits<float>::infinity();
  for (engine::Transform* cell : base->GetChild(0).children()) {
    const Vec3 d = cell->position() - here;
    const float d2 = glm::dot(d, d);
    if (d2 < bestD) {
      bestD = d2;
      best = &cell->gameObject();
    }
  }
  return best;
}

// Marks the cell's record as held by this piece and switches the cell. ChangeSituation is the same
// call that switches a cell off in Collect, so this belongs to set-up and is not to be repeated.
void M_Stack::FindPosVector() {
  GameObject* c = FindClosestEnemy();
  if (!c) return;
  Block* b = c->GetComponent<Block>();
  if (auto* rec = c->GetComponent<M_BlockStack>()) {
    rec->isFill = true;
    rec->FillID = StackObjectID;
    rec->QueueInt = StackNumber;
  }
  if (!b) return;
  CurrentPosVector = b->posVector;
  b->ChangeSituation();
}

void M_Stack::FixedUpdate() {
  // Both flags must be clear, which keeps two runners from working on one queue and a new step
  // from starting during a slide.
  if (!EventList.empty() && !isRunning && !isNumeratorRunning) engine::StartRoutine(*this, EventListRunner());
  if (StackNumberText) StackNumberText->text = StackNumber >= 2 ? std::to_string(StackNumber) : std::string();
  // More than two children means the text and at least two segments. The top one then has no trail
  // to show; as the last segment left it is also the bottom one, and keeps its connector back to
  // the trail.
  if (StackMeshLayer && StackMeshLayer->transform().childCount() > 2 && lastStackMesh) {
    engine::Transform& top = lastStackMesh->transform();
    for (int i = 0; i < 3 && i < top.childCount(); ++i) top.GetChild(i).gameObject().SetActive(false);
  }
  if (transform().childCount() > 1) transform().GetChild(1).SetLocalScale({1, static_cast<float>(StackNumber), 1});
}

// Plays queued steps in order. With three queued, the first pass leaves two and the second leaves
// one, so the loop ends at i = 2 and a later runner plays the third.
engine::Routine M_Stack::EventListRunner() {
  isNumeratorRunning = true;
  // The list shrinks while the count grows, so a runner may end early; the fixed step starts
  // the next one.
  for (std::size_t i = 0; i < EventList.size(); ++i) {
    while (isRunning) co_await engine::NextFrame{};
    if (!EventList.empty()) {
      // Copied, because RunEvent may clear the list and a reference into it would dangle.
      const EventType e = EventList.front();
      RunEvent(e.EventTypeInt, e.lastBlockObject, e.nextBlockObject);
      // Tested again since RunEvent may have emptied the list; then there is nothing to erase and
      // no slide to wait for. Otherwise isRunning blocks the next step until the tween's
      // OnComplete clears it.
      if (!EventList.empty()) {
        EventList.erase(EventList.begin());
        isRunning = true;
      }
    }
  }
  isNumeratorRunning = false;
}

void M_Stack::RunEvent(int eventType, const engine::Ref<GameObject>& last, const engine::Ref<GameObject>& next) {
  // A cell gone with its board ends the step; nothing is left to animate.
  if (!last || !next) return;
  if (eventType == kStepBack) {
    Collect(*last, *next);
  } else if (eventType == kMoveOn) {
    // A piece keeps its last unit: with only one left it cannot leave a segment behind, so the
    // whole queue is dropped.
    if (StackNumber >= 2) {
      Move(*last, *next);
    } else {
      EventList.clear();
      isRunning = false;
      isNumeratorRunning = false;
    }
  }
}

void M_Stack::ShiftSegments(float dy) {
  if (!StackMeshLayer) return;
  // The number text is a child too and moves along, so it stays over the top segment.
  for (engine::Transform* c : StackMeshLayer->transform().children()) c->SetPosition(c->position() + Vec3(0, dy, 0));
}

// The switch comes first so that the check counts the new state, and TouchedBlock is set before
// the check because CheckGame takes the tap note from it.
void M_Stack::SwitchAndCheck(GameObject& cell) {
  Block* b = cell.GetComponent<Block>();
  if (b) b->ChangeSituation();
  if (M_Input* input = M_Input::I.Get()) {
    if (b && b->RealMesh) input->TouchedBlock = b->RealMesh;
    input->CheckGame();
  }
}

// The bottom segment is unparented in place and stored in the cell's record, where Collect finds
// it again. The rest drops by one height: of 0, 0.25 and 0.5, the upper two end at 0 and 0.25.
void M_Stack::Move(GameObject& last, GameObject& next) {
  if (!StackMeshLayer) return;
  engine::Transform& layer = StackMeshLayer->transform();
  GameObject& seg = layer.GetChild(0).gameObject();
  if (auto* rec = last.GetComponent<M_BlockStack>()) rec->StachMesh = seg.ref();
  seg.transform().SetParent(nullptr, true);
  if (auto* mesh = seg.GetComponent<M_StackMesh>())
    mesh->PointConnector(M_StackMesh::kToChild, CalculateAngle(last, next));
  // With the old segment detached, child 0 is the new bottom one; it points back along the trail.
  if (layer.childCount() > 0)
    if (auto* below = layer.GetChild(0).gameObject().GetComponent<M_StackMesh>())
      below->PointConnector(M_StackMesh::kFromChild, CalculateAngle(next, last));
  ShiftSegments(-kSegmentHeight);
  --StackNumber;
  // Only x and z follow the cell; the piece keeps its own height.
  const Vec3 to{next.transform().position().x, transform().position().y, next.transform().position().z};
  engine::Ref<M_Stack> self = ref<M_Stack>();
  engine::Ref<GameObject> target = next.ref();
  engine::Tweens(*this).Move(transform(), to, kStepSeconds).OnComplete([self, target] {
    if (!self) return;
    if (target) self->SwitchAndCheck(*target);
    self->isRunning = false;
  });
}

// The reverse of Move, in a different order: the cell given up switches at once, and the segments
// rise first to make room below. The stored segment rejoins the layer only when the slide lands.
void M_Stack::Collect(GameObject& last, GameObject& next) {
  SwitchAndCheck(last);
  ShiftSegments(kSegmentHeight);
  ++StackNumber;
  const Vec3 to{next.transform().position().x, transform().position().y, next.transform().position().z};
  engine::Ref<M_Stack> self = ref<M_Stack>();
  engine::Ref<GameObject> target = next.ref();
  engine::Tweens(*this).Move(transform(), to, kStepSeconds).OnComplete([self, target] {
    if (!self) return;
    M_BlockStack* rec = target ? target->GetComponent<M_BlockStack>() : nullptr;
    if (rec && rec->StachMesh && self->StackMeshLayer) {
      engine::Transform& layer = self->StackMeshLayer->transform();
      // The connectors of the step taken back point at the cell given up: the returned segment's
      // toward it, and the one it left the piece on, now above it, back from it.
      if (layer.childCount() > 0)
        if (auto* above = layer.GetChild(0).gameObject().GetComponent<M_StackMesh>())
          above->HideConnector(M_StackMesh::kFromChild);
      if (auto* returned = rec->StachMesh->GetComponent<M_StackMesh>()) returned->HideConnector(M_StackMesh::kToChild);
      rec->StachMesh->transform().SetParent(&layer, true);
      // Bottom place again, so that the next Move leaves this segment first.
      rec->StachMesh->transform().SetAsFirstSibling();
    }
    // Emptied so that the same segment cannot be taken back twice.
    if (rec) rec->StachMesh.Reset();
    self->isRunning = false;
  });
}

// Measured on the x-z plane; a height difference between the cells does not count.
float M_Stack::CalculateAngle(const GameObject& lastObject, const GameObject& nextObject) {
  const Vec3 from = lastObject.transform().position();
  const Vec3 to = nextObject.transform().position();
  return ConnectorAngle(from.x, from.z, to.x, to.z);
}

}  // namespace game
