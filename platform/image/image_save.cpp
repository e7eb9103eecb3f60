#include <algorithm>
#include <cctype>
#include <new>
#include <string_view>

#include "platform/core/code_page.h"
#include "platform/core/replacing_file.h"
#include "platform/image/image.h"
#include "platform/image/image_encoders.h"
#include "platform/image/picture_sink.h"

namespace {

struct Encoder {
    ImageFileType type;
    // The extensions that choose this encoder, each with its period, separated by ';'.
    std::string_view extensions;
    HRESULT (*encode)(const CImage&, PictureSink&);
};

const Encoder kEncoders[] = {
    {ImageFileType::Bmp, ".bmp;.dib", EncodeBmp},
    {ImageFileType::Jpeg, ".jpg;.jpeg;.jpe;.jfif", EncodeJpeg},
    {ImageFileType::Gif, ".gif", EncodeGif},
    {ImageFileType::Png, ".png", EncodePng},
};

// The text from the last period of the name's file-name part to its end; empty when that part
// has no period.
std::string_view ExtensionOf(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t period = name.rfind('.');
    return period == std::string_view::npos ? std::string_view() : name.substr(period);
}

// Letters of the ASCII range only: no extension that an encoder declares has any other.
bool EqualIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return x < 0x80 && y < 0x80 && std::tolower(x) == std::tolower(y);
    });
}

bool Declares(const Encoder& encoder, std::string_view extension)
{
    std::string_view rest = encoder.extensions;
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find(';'), rest.size());
        if (EqualIgnoringCase(rest.substr(0, end), extension)) return true;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

const Encoder* EncoderFor(std::string_view path, std::optional<ImageFileType> fileType)
{
    const std::string_view extension = ExtensionOf(path);
    for (const Encoder& encoder : kEncoders) {
        if (fileType ? encoder.type == *fileType : Declares(encoder, extension)) return &encoder;
    }
    return nullptr;
}

}  // namespace

HRESULT CImage::Save(LPCTSTR pszFileName, std::optional<ImageFileType> fileType) const
{
    if (IsNull() || pszFileName == nullptr) return E_FAIL;
    const Encoder* encoder = EncoderFor(pszFileName, fileType);
    if (encoder == nullptr) return E_FAIL;
    try {
        ReplacingFile file(code_page::ToUtf8(pszFileName));
        if (!file.Open()) return E_FAIL;
        PictureSink sink(file);
        const HRESULT hr = encoder->encode(*this, sink);
        if (FAILED(hr)) return hr;
        return sink.Flush() && file.Commit() ? S_OK : E_FAIL;
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}
