/*
 * Turns a QImage into JPEG bytes in memory with libjpeg, and derives the file name for them.
 * EncodeJpeg converts the pixels, wires the callbacks and owns every object; Compress makes the
 * libjpeg calls, during which the destination callbacks grow the output array and finally trim it.
 * A libjpeg error jumps back into Compress, which returns false, so cleanup in EncodeJpeg runs on
 * both paths.
 */
#include "shell/export/JpegFile.h"

#include <QFileInfo>
#include <QSysInfo>
#include <csetjmp>
#include <cstdio>
#include <jerror.h>
#include <jpeglib.h>
#include <new>

namespace kubrix {

namespace {

// Base must stay the first member: libjpeg only knows a pointer to it, which JumpOut casts back to
// the whole struct.
struct TErrorManager {
    jpeg_error_mgr Base;
    std::jmp_buf Jump;
};

// libjpeg does not expect error_exit to return. The jump target is valid only while Compress is
// running.
[[noreturn]] void JumpOut(j_common_ptr cinfo) {
    std::longjmp(reinterpret_cast<TErrorManager*>(cinfo->err)->Jump, 1);
}

void KeepQuiet(j_common_ptr) {}

// libjpeg destination that grows a byte array.
struct TByteArrayDestination {
    // First member for the same reason: DestinationOf casts from it.
    jpeg_destination_mgr Base;
    QByteArray* Out;
};

constexpr qsizetype kChunk = 1 << 16;

TByteArrayDestination& DestinationOf(j_compress_ptr cinfo) {
    return *reinterpret_cast<TByteArrayDestination*>(cinfo->dest);
}

// Grows the array by one chunk; false when memory runs out.
bool Grow(TByteArrayDestination& destination) {
    const qsizetype used = destination.Out->size();
    // The exception must not unwind through libjpeg's C frames, so it becomes a return value here.
    try {
        destination.Out->resize(used + kChunk);
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Resizing may move the array, so the write position is computed anew from data().
    destination.Base.next_output_byte = reinterpret_cast<JOCTET*>(destination.Out->data() + used);
    destination.Base.free_in_buffer = static_cast<std::size_t>(kChunk);
    return true;
}

void FailOutOfMemory(j_compress_ptr cinfo) {
    cinfo->err->msg_code = JERR_OUT_OF_MEMORY;
    cinfo->err->error_exit(reinterpret_cast<j_common_ptr>(cinfo));
}

void InitDestination(j_compress_ptr cinfo) {
    DestinationOf(cinfo).Out->clear();
    if (!Grow(DestinationOf(cinfo))) {
        FailOutOfMemory(cinfo);
    }
}

// Called when the chunk is full, so the array's size equals the bytes written; FALSE would suspend
// compression.
boolean EmptyOutputBuffer(j_compress_ptr cinfo) {
    if (!Grow(DestinationOf(cinfo))) {
        FailOutOfMemory(cinfo);
    }
    return TRUE;
}

void TermDestination(j_compress_ptr cinfo) {
    TByteArrayDestination& destination = DestinationOf(cinfo);
    // Cuts the unused rest: 70000 bytes take two chunks, 131072 bytes, of which 61072 are free and
    // go.
    destination.Out->chop(static_cast<qsizetype>(destination.Base.free_in_buffer));
}

// Keeps only plain data in its frame, so libjpeg's error exit may jump back here.
bool Compress(jpeg_compress_struct& cinfo, TErrorManager& errors,
              TByteArrayDestination& destination, const QImage& rgb) {
    if (setjmp(errors.Jump) != 0) {
        return false;
    }
    jpeg_create_compress(&cinfo);
    cinfo.dest = &destination.Base;
    cinfo.image_width = static_cast<JDIMENSION>(rgb.width());
    cinfo.image_height = static_cast<JDIMENSION>(rgb.height());
#ifdef JCS_EXTENSIONS
    // libjpeg-turbo reads Qt's 32-bit pixels as they lie in memory: no copy of the picture.
    cinfo.input_components = 4;
    cinfo.in_color_space =
        QSysInfo::ByteOrder == QSysInfo::LittleEndian ? JCS_EXT_BGRX : JCS_EXT_XRGB;
#else
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
#endif
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 100, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(cinfo.next_scanline)));
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    return true;
}

} // namespace

QString FormJpegName(const QString& chosen) {
    const QString name = QFileInfo(chosen).fileName();
    // Without a dot indexOf gives -1, and left(-1) keeps the whole name: "bild" becomes
    // "bild.jpg".
    return name.left(name.indexOf(QLatin1Char('.'))) + QStringLiteral(".jpg");
}

QByteArray EncodeJpeg(const QImage& image) {
    if (image.isNull()) {
        return {};
    }
#ifdef JCS_EXTENSIONS
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
#else
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
#endif
    QByteArray out;
    TByteArrayDestination destination{};
    destination.Out = &out;
    destination.Base.init_destination = InitDestination;
    destination.Base.empty_output_buffer = EmptyOutputBuffer;
    destination.Base.term_destination = TermDestination;

    TErrorManager errors{};
    jpeg_compress_struct cinfo{};
    // Fills in all the default handlers, so the two overrides must follow it.
    cinfo.err = jpeg_std_error(&errors.Base);
    errors.Base.error_exit = JumpOut;
    errors.Base.output_message = KeepQuiet;

    const bool done = Compress(cinfo, errors, destination, rgb);
    jpeg_destroy_compress(&cinfo);
    return done ? out : QByteArray();
}

} // namespace kubrix
