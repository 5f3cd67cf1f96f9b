/*
 * Cycles through kRing array buffers, growing one only when its data no longer fits and otherwise
 * overwriting its storage in place.
 */
#include "render/StreamBuffer.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace gf::render {

StreamBuffer::~StreamBuffer() { Release(); }

void StreamBuffer::Release() {
  for (int i = 0; i < kRing; ++i) {
    if (buffers_[i]) glDeleteBuffers(1, &buffers_[i]);
    buffers_[i] = 0;
    capacity_[i] = 0;
  }
}

unsigned StreamBuffer::Upload(const void* data, size_t bytes) {
  index_ = (index_ + 1) % kRing;
  if (!buffers_[index_]) glGenBuffers(1, &buffers_[index_]);
  glBindBuffer(GL_ARRAY_BUFFER, buffers_[index_]);
  if (bytes > capacity_[index_]) {
    // Room grows by half over the need: 10000 bytes get 15000, so later uploads up to that size
    // allocate nothing.
    capacity_[index_] = std::max<size_t>(bytes + bytes / 2, 4096);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(capacity_[index_]), nullptr, GL_DYNAMIC_DRAW);
  }
  if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), data);
  return buffers_[index_];
}

}  // namespace gf::render
