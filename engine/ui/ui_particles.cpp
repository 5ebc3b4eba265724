// UiParticles: a quad per particle, placed through the object's canvas matrix.
#include "engine/ui/ui_particles.hpp"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.hpp"
#include "engine/render/particle_system.hpp"

namespace engine::ui {

render::ParticleSystem* UiParticles::System() const {
  return destroyed() ? nullptr : gameObject().GetComponent<render::ParticleSystem>();
}

void UiParticles::Awake() {
  if (render::ParticleSystem* ps = System()) ps->drawnByInterface = true;
}

void UiParticles::OnDestroy() {
  if (render::ParticleSystem* ps = System()) ps->drawnByInterface = false;
}

void UiParticles::AppendDrawItems(const GraphicContext& context, std::vector<render::UiDrawItem>& out) const {
  const render::ParticleSystem* ps = System();
  if (!ps || !ps->enabled() || ps->particles().empty()) return;
  const auto texture = ps->texture ? ps->texture : render::ParticleSystem::DefaultTexture();
  const bool local = ps->simulationSpace == render::SimulationSpace::Local;
  // World-space particles keep their place; their sizes are local units all the same.
  const float unit = glm::length(Vec3(context.world[0]));
  GraphicContext at = context;
  for (const render::Particle& p : ps->particles()) {
    // Flat on the canvas, whatever the particle's depth.
    const Vec3 flat(p.position.x, p.position.y, 0);
    at.world = local ? glm::translate(context.world, flat)
                     : glm::scale(glm::translate(Mat4(1.0f), flat), Vec3(unit, unit, unit));
    const float half = ps->SizeOf(p) / 2;
    render::UiDrawItem item = MakeItem(at, Rect{{-half, -half}, {2 * half, 2 * half}});
    const Color c = ps->ColorOf(p);
    item.color = {item.color.r * c.r, item.color.g * c.g, item.color.b * c.b, item.color.a * c.a};
    item.texture = texture;
    if (Shows(item)) out.push_back(std::move(item));
  }
}

}  // namespace engine::ui
