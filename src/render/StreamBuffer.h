#pragma once
// Vertex data written once per frame. Each frame writes into the next of a few GL buffers,
// so that new data never waits for the drawing of a frame still in flight (software GL
// would otherwise stop and finish that frame first). Needs a current context.
#include <cstddef>

namespace gf::render {

class StreamBuffer {
 public:
  static constexpr int kRing = 3;

  StreamBuffer() = default;
  ~StreamBuffer();
  StreamBuffer(const StreamBuffer&) = delete;
  StreamBuffer& operator=(const StreamBuffer&) = delete;

  // Writes this frame's data and binds the buffer as GL_ARRAY_BUFFER; returns its name.
  // Call at most once per frame; the next call uses the next buffer of the ring.
  unsigned Upload(const void* data, size_t bytes);
  // The buffer of the last upload.
  unsigned current() const { return buffers_[index_]; }
  void Release();

 private:
  unsigned buffers_[kRing] = {};
  size_t capacity_[kRing] = {};
  int index_ = 0;
};

}  // namespace gf::render
