#pragma once
// PictureSink: where an encoder puts the bytes of a picture file (internal to the image
// library). It gathers them into large writes to a ReplacingFile, since the encoders hand over
// a row or a few hundred bytes at a time. A failed write is remembered; the bytes after it are
// dropped, and the save asks Failed() at the end.
#include <cstddef>
#include <vector>

class ReplacingFile;

class PictureSink {
public:
    explicit PictureSink(ReplacingFile& file);
    PictureSink(const PictureSink&) = delete;
    PictureSink& operator=(const PictureSink&) = delete;

    // False once any write has failed.
    bool Write(const void* data, std::size_t size);
    // Hands the gathered bytes to the file.
    bool Flush();
    bool Failed() const { return m_failed; }

private:
    ReplacingFile& m_file;
    std::vector<unsigned char> m_buffer;
    std::size_t m_used = 0;
    bool m_failed = false;
};
