// Saving pictures as baseline JFIF JPEG files through libjpeg.
#include "jpeg_writer.h"

#include <QImage>
#include <QSaveFile>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace {

// libjpeg's default error handler calls exit(); jumping back lets us clean up and report.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

void onJpegError(j_common_ptr info)
{
    (*info->err->output_message)(info);
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Kept free of objects with destructors, because a libjpeg error longjmps out of it.
bool compress(const QImage& rgb, int quality, int dotsPerInch, unsigned char** buffer,
              unsigned long* size)
{
    jpeg_compress_struct info;
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = onJpegError;
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        return false;
    }

    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, buffer, size);

    info.image_width = JDIMENSION(rgb.width());
    info.image_height = JDIMENSION(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);

    // The defaults already mean YCbCr 4:2:0 and a JFIF header; spelled out so that a
    // different libjpeg build cannot quietly change the file.
    jpeg_set_colorspace(&info, JCS_YCbCr);
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int i = 1; i < 3; ++i) {
        info.comp_info[i].h_samp_factor = 1;
        info.comp_info[i].v_samp_factor = 1;
    }
    info.write_JFIF_header = TRUE;
    info.density_unit = 1; // dots per inch
    info.X_density = UINT16(dotsPerInch);
    info.Y_density = UINT16(dotsPerInch);
    // Integer DCT and fixed tables keep the bytes identical from run to run.
    info.dct_method = JDCT_ISLOW;
    info.optimize_coding = FALSE;

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb.constScanLine(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return true;
}

} // namespace

bool writeJpeg(const QImage& image, const QString& path, int quality, int dotsPerInch)
{
    // RGB888 rows are exactly the R, G, B byte triples libjpeg reads.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    const bool compressed = compress(rgb, quality, dotsPerInch, &buffer, &size);

    bool saved = false;
    if (compressed) {
        QSaveFile file(path);
        saved = file.open(QIODevice::WriteOnly) &&
                file.write(reinterpret_cast<const char*>(buffer), qint64(size)) == qint64(size) &&
                file.commit();
        if (!saved)
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                         qPrintable(file.errorString()));
    }
    std::free(buffer); // the memory destination allocates with malloc
    return saved;
}
