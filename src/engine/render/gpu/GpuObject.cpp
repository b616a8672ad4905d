/*
 * Remembers the count of opened windows at construction; an object is alive only while that count
 * still holds and there are graphics.
 */
#include "engine/render/gpu/GpuObject.h"

#include "engine/platform/HostWindow.h"
#include "engine/platform/Screen.h"

namespace kelm {

GpuObject::GpuObject() : m_context(HostWindow::OpenedCount()) {}

bool GpuObject::IsAlive() const { return Screen::HasGraphics() && m_context == HostWindow::OpenedCount(); }

}  // namespace kelm
