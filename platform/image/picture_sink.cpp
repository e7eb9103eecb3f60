#include "platform/image/picture_sink.h"

#include <cstring>

#include "platform/core/replacing_file.h"

namespace {

// Large enough that the system calls cost little beside the encoding, small beside a picture.
constexpr std::size_t kBufferBytes = 256 * 1024;

}  // namespace

PictureSink::PictureSink(ReplacingFile& file) : m_file(file), m_buffer(kBufferBytes) {}

bool PictureSink::Write(const void* data, std::size_t size)
{
    if (m_failed) return false;
    if (size == 0) return true;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (m_used + size > m_buffer.size()) {
        if (!Flush()) return false;
        // What would fill the buffer at once goes to the file without the detour.
        if (size >= m_buffer.size()) {
            m_failed = !m_file.Write(bytes, size);
            return !m_failed;
        }
    }
    std::memcpy(m_buffer.data() + m_used, bytes, size);
    m_used += size;
    return true;
}

bool PictureSink::Flush()
{
    if (!m_failed && m_used > 0) m_failed = !m_file.Write(m_buffer.data(), m_used);
    m_used = 0;
    return !m_failed;
}
