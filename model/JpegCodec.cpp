// JPEG (JFIF) file images through libjpeg.
#include "model/JpegCodec.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to
// the setjmp of the function that started the work. Nothing with a destructor lives between them.
struct ErrorManager {
  // The manager comes first in the struct, so the jpeg_error_mgr pointer that libjpeg hands back
  // through info->err can be cast to the whole ErrorManager to reach its jump buffer.
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Passing 1 makes the waiting setjmp return non-zero, and its caller then reports failure instead
// of going on with a broken decoder.
void JumpOnError(j_common_ptr info) { std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1); }

// Warnings and trace messages are dropped, so damaged data produces no console output.
void IgnoreMessage(j_common_ptr, int) {}

struct Decompressor {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  Decompressor() {
    // The error manager must be in place before jpeg_create_decompress, which already reports
    // through it.
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = JumpOnError;
    errors.manager.emit_message = IgnoreMessage;
    jpeg_create_decompress(&info);
  }
  // The decoder lives in the frame that called setjmp, so this runs after a jump too and frees
  // libjpeg's memory.
  ~Decompressor() { jpeg_destroy_decompress(&info); }
};

bool ReadHeader(Decompressor& jpeg, std::string_view data) {
  // Data that does not start with the FF D8 start marker is refused before libjpeg sees it.
  if (data.size() < 3 || static_cast<unsigned char>(data[0]) != 0xFF || static_cast<unsigned char>(data[1]) != 0xD8)
    return false;
  jpeg_mem_src(&jpeg.info, reinterpret_cast<const unsigned char*>(data.data()),
               static_cast<unsigned long>(data.size()));
  // A damaged header asking for 10000 × 10000 pixels (100 megapixels, above MaxPixels) fails here,
  // before any pixel buffer is allocated.
  return jpeg_read_header(&jpeg.info, TRUE) == JPEG_HEADER_OK &&
         RasterImage::SizeAllowed(jpeg.info.image_width, jpeg.info.image_height);
}

// Adobe's CMYK JPEGs store the inks inverted: a byte of 255 means no ink.
void CmykToRgba(const std::uint8_t* cmyk, std::uint8_t* rgba, unsigned width) {
  for (unsigned x = 0; x < width; ++x, cmyk += 4, rgba += 4) {
    // With inverted inks, a stored C of 200 and K of 255 gives red 200 × 255 / 255 = 200, and a K
    // of 0 (full black) gives 0 whatever C is; 255 × 255 fits in unsigned.
    const unsigned k = cmyk[3];
    rgba[0] = static_cast<std::uint8_t>(cmyk[0] * k / 255);
    rgba[1] = static_cast<std::uint8_t>(cmyk[1] * k / 255);
    rgba[2] = static_cast<std::uint8_t>(cmyk[2] * k / 255);
    rgba[3] = 255;
  }
}

bool DecodeInto(Decompressor& jpeg, std::string_view data, std::vector<std::uint8_t>& pixels,
                std::vector<std::uint8_t>& row) {
  // pixels and row belong to the caller, so a jump back to this point skips no destructor in this
  // frame.
  if (setjmp(jpeg.errors.jump)) return false;
  if (!ReadHeader(jpeg, data)) return false;
  const bool cmyk = jpeg.info.jpeg_color_space == JCS_CMYK || jpeg.info.jpeg_color_space == JCS_YCCK;
  // libjpeg converts grey and YCbCr to RGBA itself; CMYK and YCCK are taken as CMYK and converted
  // row by row below.
  jpeg.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
  jpeg_start_decompress(&jpeg.info);
  const unsigned width = jpeg.info.output_width;
  // SizeAllowed bounds this at 64 megapixels, 256 MB.
  pixels.resize(static_cast<std::size_t>(width) * jpeg.info.output_height * 4);
  row.resize(static_cast<std::size_t>(width) * 4);
  while (jpeg.info.output_scanline < jpeg.info.output_height) {
    std::uint8_t* target = pixels.data() + static_cast<std::size_t>(jpeg.info.output_scanline) * width * 4;
    // A CMYK row goes through the scratch row, because converting it in place in the target would
    // need its own storage anyway.
    JSAMPROW rows[1] = {cmyk ? row.data() : target};
    jpeg_read_scanlines(&jpeg.info, rows, 1);
    if (cmyk) CmykToRgba(row.data(), target, width);
  }
  jpeg_finish_decompress(&jpeg.info);
  return true;
}

}  // namespace

bool ReadJpegSize(std::string_view data, int& width, int& height) {
  Decompressor jpeg;
  if (setjmp(jpeg.errors.jump)) return false;
  if (!ReadHeader(jpeg, data)) return false;
  width = static_cast<int>(jpeg.info.image_width);
  height = static_cast<int>(jpeg.info.image_height);
  return true;
}

bool DecodeJpeg(std::string_view data, RasterImage& image) {
  Decompressor jpeg;
  std::vector<std::uint8_t> pixels;
  std::vector<std::uint8_t> row;
  if (!DecodeInto(jpeg, data, pixels, row)) return false;
  image.Width = static_cast<int>(jpeg.info.output_width);
  image.Height = static_cast<int>(jpeg.info.output_height);
  image.Pixels = std::move(pixels);
  return true;
}

int ReadJpegComponents(std::string_view data) {
  Decompressor jpeg;
  if (setjmp(jpeg.errors.jump)) return 0;
  // Arithmetic coding is left out: few readers other than libjpeg decode it.
  if (!ReadHeader(jpeg, data) || jpeg.info.arith_code) return 0;
  // Only the plain layouts count, and a colour space with an unexpected component count gives 0 as
  // well.
  switch (jpeg.info.jpeg_color_space) {
    case JCS_GRAYSCALE:
      return jpeg.info.num_components == 1 ? 1 : 0;
    case JCS_YCbCr:
    case JCS_RGB:
      return jpeg.info.num_components == 3 ? 3 : 0;
    default:
      return 0;
  }
}
