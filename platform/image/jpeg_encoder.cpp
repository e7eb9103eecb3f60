#include <algorithm>
#include <csetjmp>

#include "platform/image/image.h"
#include "platform/image/image_encoders.h"
#include "platform/image/picture_sink.h"

// After the class library's headers: libjpeg defines TRUE and FALSE as macros, which would
// break their declarations of the same names.
// clang-format off
#include <cstdio>  // jpeglib.h needs FILE declared before it
#include <jpeglib.h>
#include <jerror.h>
// clang-format on

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf resume;
};

void LeaveJpeg(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<JpegError*>(info->err)->resume, 1);
}

// Warnings would go to standard error; the status says all that the caller learns.
void IgnoreMessage(j_common_ptr) {}

// The compressed bytes gather here and go on to the sink whenever the buffer is full.
struct JpegDestination {
    jpeg_destination_mgr manager;
    PictureSink* sink;
    JOCTET buffer[16 * 1024];
};

JpegDestination& DestinationOf(j_compress_ptr info)
{
    return *reinterpret_cast<JpegDestination*>(info->dest);
}

void StartDestination(j_compress_ptr info)
{
    JpegDestination& destination = DestinationOf(info);
    destination.manager.next_output_byte = destination.buffer;
    destination.manager.free_in_buffer = sizeof destination.buffer;
}

boolean EmptyDestination(j_compress_ptr info)
{
    JpegDestination& destination = DestinationOf(info);
    // A write that fails ends the compression: the rest of the picture could not land anyway.
    if (!destination.sink->Write(destination.buffer, sizeof destination.buffer)) {
        ERREXIT(info, JERR_FILE_WRITE);
    }
    StartDestination(info);
    return TRUE;
}

void FinishDestination(j_compress_ptr info)
{
    JpegDestination& destination = DestinationOf(info);
    const std::size_t used = sizeof destination.buffer - destination.manager.free_in_buffer;
    if (!destination.sink->Write(destination.buffer, used)) ERREXIT(info, JERR_FILE_WRITE);
}

}  // namespace

// Everything that lives across setjmp is plain data, so leaving by longjmp skips no destructor.
HRESULT EncodeJpeg(const CImage& image, PictureSink& sink)
{
    jpeg_compress_struct info{};
    JpegError error{};
    JpegDestination destination{};
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = LeaveJpeg;
    error.manager.output_message = IgnoreMessage;
    if (setjmp(error.resume)) {
        const bool outOfMemory = error.manager.msg_code == JERR_OUT_OF_MEMORY;
        jpeg_destroy_compress(&info);
        return outOfMemory ? E_OUTOFMEMORY : E_FAIL;
    }
    jpeg_create_compress(&info);
    destination.sink = &sink;
    destination.manager.init_destination = StartDestination;
    destination.manager.empty_output_buffer = EmptyDestination;
    destination.manager.term_destination = FinishDestination;
    info.dest = &destination.manager;

    // A picture larger than the format allows ends in error_exit.
    info.image_width = JDIMENSION(image.GetWidth());
    info.image_height = JDIMENSION(image.GetHeight());
    info.input_components = CImage::kBytesPerPixel;
    info.in_color_space = JCS_RGB;  // the picture's own byte order
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    // The rows are read where they are; libjpeg takes them as writable but only reads them.
    constexpr JDIMENSION kRowsAtOnce = 16;
    JSAMPROW rows[kRowsAtOnce];
    while (info.next_scanline < info.image_height) {
        const JDIMENSION count = std::min(kRowsAtOnce, info.image_height - info.next_scanline);
        for (JDIMENSION i = 0; i < count; ++i) {
            rows[i] = const_cast<JSAMPROW>(image.GetRow(int(info.next_scanline + i)));
        }
        jpeg_write_scanlines(&info, rows, count);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return S_OK;
}
