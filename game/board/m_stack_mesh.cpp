// M_StackMesh: connectors of a trail segment, merged into a line on straight runs.
#include "game/board/m_stack_mesh.hpp"

#include <cmath>

namespace game {
namespace {

// Rounds and folds into 0 to 359, so that angles can be compared exactly: -120 gives 240, and
// 359.6 gives 0.
int WholeDegrees(float a) {
  int d = static_cast<int>(std::lround(a)) % 360;
  return d < 0 ? d + 360 : d;
}

}  // namespace

void M_StackMesh::Awake() {
  engine::Transform& t = transform();
  if (t.childCount() < 3) return;
  Line = t.GetChild(kLineChild).gameObject().ref();
  Dot1 = t.GetChild(kFromChild).gameObject().ref();
  Dot2 = t.GetChild(kToChild).gameObject().ref();
}

// The angle is stored as well as shown, so that HideConnector can restore this connector after a
// merge.
void M_StackMesh::PointConnector(int child, float angle) {
  if (child != kFromChild && child != kToChild) return;
  (child == kFromChild ? fromAngle_ : toAngle_) = angle;
  engine::GameObject& dot = transform().GetChild(child).gameObject();
  dot.SetActive(true);
  dot.transform().SetLocalEulerAngles({90, angle, 0});
}

void M_StackMesh::HideConnector(int child) {
  if ((child != kFromChild && child != kToChild) || transform().childCount() < 3) return;
  transform().GetChild(child).gameObject().SetActive(false);
  // The line stands for both connectors, so hiding one means dropping the line and showing the
  // other again at its stored angle.
  if (Line && Line->activeSelf()) {
    Line->SetActive(false);
    const int other = child == kFromChild ? kToChild : kFromChild;
    PointConnector(other, ConnectorAngle(other));
  }
}

// Merges two visible connectors that point opposite ways, in either order, along 0/180 or 60/240;
// other pairs, such as 120/300, stay separate. Hiding both makes later frames return early.
void M_StackMesh::Update() {
  if (!Dot1 || !Dot2 || !Line || !Dot1->activeSelf() || !Dot2->activeSelf()) return;
  const int a1 = WholeDegrees(fromAngle_);
  const int a2 = WholeDegrees(toAngle_);
  auto pair = [&](int p, int q) { return (a1 == p && a2 == q) || (a1 == q && a2 == p); };
  float lineAngle = 0;
  if (pair(0, 180)) {
    lineAngle = 0;
  } else if (pair(60, 240)) {
    lineAngle = 60;
  } else {
    return;
  }
  Dot1->SetActive(false);
  Dot2->SetActive(false);
  Line->SetActive(true);
  Line->transform().SetLocalEulerAngles({90, lineAngle, 0});
}

}  // namespace game
