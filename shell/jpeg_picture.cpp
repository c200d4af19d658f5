/*
 * Reads a JPEG's size and component count on construction and leaves the pixels until image() is
 * first called. Each libjpeg pass sets its own error handlers and jump target, so a fatal error
 * comes back as false and leaves the picture without a size or without an image.
 */
#include "shell/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg's own error exit ends the process; ours jumps back to the caller instead.
struct ErrorManager {
    // Must stay the first member: errorExit casts libjpeg's pointer to it back to the whole
    // ErrorManager.
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// libjpeg requires that this never returns, hence the longjmp into the setjmp of the pass that
// failed.
void errorExit(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    std::fprintf(stderr, "gekalka: emblem: %s\n", message);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings are dropped, so damaged data that libjpeg can patch over still counts as decoded.
void silentWarning(j_common_ptr, int) {}

struct Header {
    int width = 0;
    int height = 0;
    int components = 0;
};

// Only plain C objects live in the two functions below, so longjmp skips no destructor.
bool readHeader(const unsigned char* data, std::size_t size, Header& header)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = errorExit;
    errors.base.emit_message = silentWarning;
    // Set before the first libjpeg call that can fail; a later error lands here with a nonzero
    // value.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    header = {static_cast<int>(info.image_width), static_cast<int>(info.image_height),
              info.num_components};
    jpeg_destroy_decompress(&info);
    return true;
}

bool decode(const unsigned char* data, std::size_t size, unsigned char* pixels,
            std::size_t bytesPerLine, int width, int height)
{
    jpeg_decompress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = errorExit;
    errors.base.emit_message = silentWarning;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    info.scale_num = 1;
    info.scale_denom = 1;
    info.dct_method = JDCT_FLOAT;
    info.do_fancy_upsampling = TRUE;
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The caller sized its buffer for width x height at 3 bytes a pixel; any other output would
    // overrun it.
    if (static_cast<int>(info.output_width) != width ||
        static_cast<int>(info.output_height) != height || info.output_components != 3) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
        // Rows start bytesPerLine apart, not width * 3: QImage pads 5 RGB pixels, 15 bytes, to 16.
        // Reading a row advances output_scanline, which ends the loop.
        JSAMPROW row = pixels + info.output_scanline * bytesPerLine;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

const unsigned char* bytes(QByteArrayView view)
{
    return reinterpret_cast<const unsigned char*>(view.data());
}

} // namespace

JpegPicture::JpegPicture(QByteArrayView jpeg) : m_jpeg(jpeg)
{
    Header header;
    if (readHeader(bytes(m_jpeg), m_jpeg.size(), header)) {
        m_size = QSize(header.width, header.height);
        m_components = header.components;
    }
}

const QImage& JpegPicture::image()
{
    if (m_decodeCount == 0 && !m_size.isEmpty()) {
        // Counted before the attempt, so a failed decode is not repeated and later calls return
        // the same null image.
        ++m_decodeCount;
        QImage image(m_size, QImage::Format_RGB888);
        if (decode(bytes(m_jpeg), m_jpeg.size(), image.bits(), image.bytesPerLine(), m_size.width(),
                   m_size.height()))
            m_image = std::move(image);
    }
    return m_image;
}
