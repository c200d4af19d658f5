#include "shell/controls/jpeg_picture.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

#ifndef JCS_EXTENSIONS
#error "libjpeg-turbo's colour-space extensions are needed (libjpeg62-turbo-dev)"
#endif

namespace {

// The pixels are decoded straight into the layout of QImage::Format_RGB32, the backing store's
// own, so painting copies them as they are; 24-bit rows would be converted at every paint, the
// first one on threads started for it. The fourth byte libjpeg-turbo fills with 0xff.
constexpr J_COLOR_SPACE kScreenColorSpace =
    Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRX : JCS_EXT_XRGB;
constexpr int kScreenComponents = 4;

// libjpeg's own error exit ends the process; ours jumps back to the caller instead.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void errorExit(j_common_ptr info)
{
    char message[JMSG_LENGTH_MAX];
    info->err->format_message(info, message);
    std::fprintf(stderr, "gekalka: emblem: %s\n", message);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void silentWarning(j_common_ptr, int) {}

struct Header {
    int width = 0;
    int height = 0;
    int components = 0;
};

// Reads the header and, when pixels is given, decodes the whole picture into it as RGB32 rows
// of bytesPerLine, provided it is of the expected width and height. Only plain C objects
// live here, so longjmp skips no destructor.
bool readJpeg(const unsigned char* data, std::size_t size, Header& header, unsigned char* pixels,
              std::size_t bytesPerLine)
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
    const Header expected = header;
    header = {static_cast<int>(info.image_width), static_cast<int>(info.image_height),
              info.num_components};
    if (!pixels) {
        jpeg_destroy_decompress(&info);
        return true;
    }
    info.scale_num = 1;
    info.scale_denom = 1;
    info.dct_method = JDCT_FLOAT;
    info.do_fancy_upsampling = TRUE;
    info.out_color_space = kScreenColorSpace;
    jpeg_start_decompress(&info);
    if (static_cast<int>(info.output_width) != expected.width ||
        static_cast<int>(info.output_height) != expected.height ||
        info.output_components != kScreenComponents) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    while (info.output_scanline < info.output_height) {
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
    if (readJpeg(bytes(m_jpeg), m_jpeg.size(), header, nullptr, 0)) {
        m_size = QSize(header.width, header.height);
        m_components = header.components;
    }
}

const QImage& JpegPicture::image()
{
    if (m_decodeCount == 0 && !m_size.isEmpty()) {
        ++m_decodeCount;
        QImage image(m_size, QImage::Format_RGB32);
        Header header{m_size.width(), m_size.height(), m_components};
        if (readJpeg(bytes(m_jpeg), m_jpeg.size(), header, image.bits(), image.bytesPerLine()))
            m_image = std::move(image);
    }
    return m_image;
}
