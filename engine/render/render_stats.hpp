// RenderStats: what the last frame cost the renderer, for benchmarks and batching tests.
#pragma once

namespace engine::render {

struct RenderStats {
  int drawCalls = 0;       // every glDraw* call of the frame
  int meshBatches = 0;     // instanced draws of meshes, sprites, world text and particles
  int meshInstances = 0;   // objects drawn by those batches
  long meshTriangles = 0;  // triangles those batches sent, every instance counted
  int uiDrawCalls = 0;     // draws of interface quads (screen and world)
  int cameras = 0;         // cameras that drew
};

}  // namespace engine::render
