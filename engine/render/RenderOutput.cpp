/*
 * Draws the main camera's view through the backend, building the draw list only when one is set.
 */
#include "engine/render/RenderOutput.h"

#include "engine/render/BuildDrawList.h"
#include "engine/render/Camera.h"

namespace engine {

RenderOutput& RenderOutput::Main() {
    return Engine::Get().Module<RenderOutput>();
}

void RenderOutput::Render() {
    if (m_backend) m_backend->Draw(BuildDrawList(Camera::main()));
}

}  // namespace engine
