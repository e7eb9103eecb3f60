#include <algorithm>
#include <cctype>
#include <cerrno>
#include <new>
#include <string_view>

#include "platform/core/code_page.h"
#include "platform/core/replacing_file.h"
#include "platform/image/image.h"
#include "platform/image/image_encoders.h"
#include "platform/image/picture_sink.h"
#include "platform/ui/qt/desktop_recent_files.h"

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

// The status of the file's failed step, by the system's error number. A target that is neither
// a regular file nor a folder has no number; nor has any cause this list does not know.
HRESULT StatusOf(const ReplacingFile& file)
{
    switch (file.Error()) {
        case ENOENT:
        case ENOTDIR:
            return HRESULT_FROM_WIN32(ERROR_PATH_NOT_FOUND);
        case EACCES:
        case EPERM:
        case EISDIR:
            return HRESULT_FROM_WIN32(ERROR_ACCESS_DENIED);
        case EROFS:
            return HRESULT_FROM_WIN32(ERROR_WRITE_PROTECT);
        // The file layer counts a file grown past the size the system allows as a full disk.
        case ENOSPC:
        case EFBIG:
            return HRESULT_FROM_WIN32(ERROR_DISK_FULL);
        case EDQUOT:
            return HRESULT_FROM_WIN32(ERROR_DISK_QUOTA_EXCEEDED);
        case ENAMETOOLONG:
            return HRESULT_FROM_WIN32(ERROR_FILENAME_EXCED_RANGE);
        case ELOOP:
            return HRESULT_FROM_WIN32(ERROR_CANT_RESOLVE_FILENAME);
        case EMFILE:
        case ENFILE:
            return HRESULT_FROM_WIN32(ERROR_TOO_MANY_OPEN_FILES);
        case EIO:
            return HRESULT_FROM_WIN32(ERROR_WRITE_FAULT);
        case ENOMEM:
            return E_OUTOFMEMORY;
        default:
            return E_FAIL;
    }
}

}  // namespace

HRESULT CImage::Save(LPCTSTR pszFileName, std::optional<ImageFileType> fileType) const
{
    if (IsNull() || pszFileName == nullptr) return E_FAIL;
    const Encoder* encoder = EncoderFor(pszFileName, fileType);
    if (encoder == nullptr) return E_FAIL;
    try {
        ReplacingFile file(code_page::ToUtf8(pszFileName));
        if (!file.Open()) return StatusOf(file);
        PictureSink sink(file);
        const HRESULT hr = encoder->encode(*this, sink);
        // A write that failed stops the encoder too; what the file says of it is the cause.
        if (sink.Failed()) return StatusOf(file);
        if (FAILED(hr)) return hr;
        if (!sink.Flush() || !file.Commit()) return StatusOf(file);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    // The picture saved is offered by the desktop's file choosers and launchers as a document
    // is; a list that cannot be changed costs the save nothing.
    desktop_recent_files::AddForThisProgram(QString::fromStdString(code_page::ToUtf8(pszFileName)),
                                            false);
    return S_OK;
}
