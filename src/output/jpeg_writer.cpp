// Baseline JPEG through libjpeg with the library's defaults (quality 75).
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

#include "files/atomic_file.h"
#include "files/write_failure.h"
#include "output/image_writers.h"

namespace kartix {

namespace {

// libjpeg's own error handler ends the process; this one jumps back instead.
struct JpegErrors {
  // The manager comes first, so the pointer libjpeg holds to it is also one to the whole
  // JpegErrors, which OnJpegError casts back.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
  char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr cinfo) {
  auto* errors = reinterpret_cast<JpegErrors*>(cinfo->err);
  (*cinfo->err->format_message)(cinfo, errors->message);
  // Returns into Encode's setjmp with 1, which makes Encode destroy the compressor and return
  // false; message then holds libjpeg's text.
  std::longjmp(errors->jump, 1);
}

bool Encode(std::FILE* out, ImageView image, int dpi, JpegErrors& errors) {
  jpeg_compress_struct cinfo;
  cinfo.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = OnJpegError;
  errors.message[0] = '\0';
  // Zero on the first pass; nonzero only after OnJpegError's jump.
  if (setjmp(errors.jump)) {
    jpeg_destroy_compress(&cinfo);
    return false;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = static_cast<JDIMENSION>(image.width);
  cinfo.image_height = static_cast<JDIMENSION>(image.height);
  // Pixels are blue, green, red and a filler byte in memory.
  cinfo.input_components = 4;
  // Set before jpeg_set_defaults, which chooses the file's colour space from it.
  cinfo.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&cinfo);
  cinfo.write_JFIF_header = TRUE;
  cinfo.density_unit = 1;  // dots per inch
  cinfo.X_density = cinfo.Y_density = static_cast<UINT16>(dpi);
  jpeg_start_compress(&cinfo, TRUE);
  // One row per call, top row first; the library advances next_scanline.
  while (cinfo.next_scanline < cinfo.image_height) {
    JSAMPROW row =
        const_cast<JSAMPROW>(reinterpret_cast<const JSAMPLE*>(image.Row(static_cast<int>(cinfo.next_scanline))));
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return true;
}

}  // namespace

std::string WriteJpeg(const std::filesystem::path& path, ImageView image, int dpi) {
  if (image.width <= 0 || image.height <= 0) return WriteFailure(path, "画像が空です");
  AtomicFile file(path);
  std::string error;
  if (!file.Open(error)) return WriteFailure(path, error);
  JpegErrors errors;
  if (!Encode(file.Stream(), image, dpi, errors))
    return WriteFailure(path, std::ferror(file.Stream()) ? FailureCause(errno) : errors.message);
  // A stream error after a finished encode still stops the commit, leaving the target untouched.
  if (std::ferror(file.Stream())) return WriteFailure(path, FailureCause(errno));
  if (!file.Commit(error)) return WriteFailure(path, error);
  return {};
}

}  // namespace kartix
