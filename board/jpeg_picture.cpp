// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later

// JPEG pictures through libjpeg's IJG interface, from memory: the bytes of the file up to the
// end of its image, read at load. libjpeg reports fatal errors by calling error_exit, which
// here jumps back (longjmp) into the function that called libjpeg; those functions hold no C++
// objects with destructors while libjpeg runs, and only return a message code, which the C++
// code above them turns into a Failure.
#include "board/jpeg_picture.h"

#include "board/failure.h"
#include "board/picture_decoded.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE
#include <string_view>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>
// The input controller's end-of-input flag, reset after skipping the rows of an ended scan.
#include <jpegint.h>

namespace lumora {
namespace {

// libjpeg's own buffers for a progressive or multi-scan file hold the whole image's
// coefficients; a header declaring more than this fails at decoding instead of exhausting
// memory ("Backing store not supported"). A 24-megapixel progressive photo fits.
constexpr long MaxDecoderMemory = 256L << 20;

// Each scan of a multi-scan file goes over every block of the components it holds. A file
// whose scans would visit more blocks than this (a progressive 24-megapixel photograph visits
// about 3 million) is taken for damaged, as one with an impossible progression is: its
// picture could not be drawn in reasonable time anyway.
constexpr long MaxBlockVisits = 4L << 20;

// Rows skipped per call while reading past the drawable part, between checks for the end of
// the scan's data.
constexpr JDIMENSION SkipStretch = 64;

// What the first read of a file brings, unless the file is smaller; each further read brings
// as much as has been read before, up to LargestReadBytes, which the walk through the markers
// then goes over while they are still in the processor's cache.
constexpr std::size_t FirstReadBytes = std::size_t{16} << 10;
constexpr std::size_t LargestReadBytes = std::size_t{256} << 10;

// The bytes of a file read so far, read on as the scan of its markers asks for more.
class ReadAhead {
public:
    // A file that may be read whole most likely is (a JPEG file ends where its image does):
    // room for it is taken at once, so that reading on never copies what came before.
    explicit ReadAhead(PictureSource& source)
        : source_(source), end_(static_cast<std::size_t>(std::min<std::uint64_t>(source.size(), MaxJpegImageBytes)))
    {
        if (source.size() <= MaxJpegImageBytes)
            bytes_.reserve(end_);
    }

    // Whether the file holds a byte at `at` (within MaxJpegImageBytes).
    bool has(std::size_t at)
    {
        while (at >= bytes_.size() && more()) {
        }
        return at < bytes_.size();
    }

    unsigned char operator[](std::size_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    // Where the next byte 0xFF lies from `at` on, or nowhere.
    std::optional<std::size_t> findFF(std::size_t at)
    {
        while (has(at)) {
            const std::size_t found = std::string_view(bytes_).find('\xFF', at);
            if (found != std::string_view::npos)
                return found;
            at = bytes_.size();
        }
        return std::nullopt;
    }

    // The first `length` bytes (all read, when there are fewer), the rest let go.
    std::string take(std::size_t length)
    {
        has(length - 1);
        bytes_.resize(std::min(length, bytes_.size()));
        bytes_.shrink_to_fit();
        return std::move(bytes_);
    }

private:
    bool more()
    {
        const std::size_t read = bytes_.size();
        const std::size_t wanted = std::min({std::max(read, FirstReadBytes), LargestReadBytes, end_ - read});
        if (wanted == 0)
            return false;
        bytes_.resize(read + wanted);
        const std::size_t got = source_.readAt(read, bytes_.data() + read, wanted);
        bytes_.resize(read + got);
        if (got < wanted)
            end_ = bytes_.size(); // the file has shrunk since it was opened
        return got > 0;
    }

    PictureSource& source_;
    std::size_t end_;
    std::string bytes_;
};

// Whether libjpeg's marker reader takes the marker with a length and reads or skips its
// segment by it: the frame headers SOF0 to SOF15 (but JPG, 0xC8, which it refuses), DHT, DAC,
// SOS, DQT, DNL, DRI, APP0 to APP15 and COM. Every other marker stands alone or is refused.
bool hasLength(unsigned marker)
{
    return (marker >= 0xC0 && marker <= 0xCF && marker != 0xC8) || (marker >= 0xDA && marker <= 0xDD) ||
           (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE;
}

// The bytes of a file that libjpeg can read in reading its header and decoding it: through
// the end-of-image marker as libjpeg finds it. libjpeg stops there, or earlier on an error.
// Its marker reader skips each segment by its length and, between segments (in a scan's
// entropy-coded data too, where its entropy decoders stop at the first marker), any byte but
// 0xFF, fill bytes 0xFF and a stuffed 0xFF 0x00: so does this walk. A file with no such end is
// read whole, up to MaxJpegImageBytes; one that does not begin with the start-of-image marker
// only as far as libjpeg reads it, two bytes.
std::string imageBytes(PictureSource& source)
{
    ReadAhead file(source);
    if (!file.has(1) || file[0] != 0xFF || file[1] != 0xD8)
        return file.take(2);
    std::size_t at = 2;
    for (;;) {
        const std::optional<std::size_t> found = file.findFF(at);
        if (!found)
            return file.take(MaxJpegImageBytes);
        at = *found;
        do {
            if (!file.has(++at))
                return file.take(MaxJpegImageBytes);
        } while (file[at] == 0xFF);
        const unsigned marker = file[at++];
        if (marker == 0xD9)
            return file.take(at);
        if (hasLength(marker)) {
            if (!file.has(at + 1))
                return file.take(MaxJpegImageBytes);
            const std::size_t length = std::size_t{file[at]} << 8 | file[at + 1];
            at += std::max<std::size_t>(length, 2); // libjpeg reads a length below 2 as 2
        }
    }
}

// Error manager whose error_exit jumps back to the caller of libjpeg; warnings are ignored.
// Its progress monitor stops a file with too many scans.
struct ErrorTrap {
    jpeg_error_mgr manager; // first, so that libjpeg's pointer to it leads to the trap
    jpeg_progress_mgr progress;
    int scansCounted;
    long blockVisits;
    std::jmp_buf jump;
};

void leaveLibjpeg(j_common_ptr common)
{
    std::longjmp(reinterpret_cast<ErrorTrap*>(common->err)->jump, 1);
}
void ignoreMessage(j_common_ptr, int) {}
void ignoreOutput(j_common_ptr) {}

// Called by libjpeg as it reads a multi-scan file's data (and for every row it puts out).
void limitScans(j_common_ptr common)
{
    auto* decoder = reinterpret_cast<j_decompress_ptr>(common);
    auto* trap = reinterpret_cast<ErrorTrap*>(common->err);
    if (decoder->input_scan_number <= trap->scansCounted || !jpeg_has_multiple_scans(decoder))
        return;
    trap->scansCounted = decoder->input_scan_number;
    for (int c = 0; c < decoder->comps_in_scan; ++c)
        trap->blockVisits += static_cast<long>(decoder->cur_comp_info[c]->width_in_blocks) *
                             static_cast<long>(decoder->cur_comp_info[c]->height_in_blocks);
    if (trap->blockVisits > MaxBlockVisits)
        ERREXIT(common, JERR_BAD_PROGRESSION);
}

void trapErrors(jpeg_decompress_struct& decoder, ErrorTrap& trap)
{
    decoder.err = jpeg_std_error(&trap.manager);
    trap.manager.error_exit = leaveLibjpeg;
    trap.manager.emit_message = ignoreMessage;
    trap.manager.output_message = ignoreOutput;
    trap.progress.progress_monitor = limitScans;
    trap.scansCounted = 0;
    trap.blockVisits = 0;
}

// Creates the decompressor (which clears all but the error manager) to read from memory.
void createReading(jpeg_decompress_struct& decoder, ErrorTrap& trap, const std::string& file)
{
    jpeg_create_decompress(&decoder);
    decoder.progress = &trap.progress;
    decoder.mem->max_memory_to_use = MaxDecoderMemory;
    jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()),
                 static_cast<unsigned long>(file.size()));
}

// The header's size, or libjpeg's message code when it rejects the header (0 on success).
int readHeader(const std::string& file, int* width, int* height)
{
    jpeg_decompress_struct decoder{};
    ErrorTrap trap;
    trapErrors(decoder, trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&decoder);
        return trap.manager.msg_code;
    }
    createReading(decoder, trap, file);
    jpeg_read_header(&decoder, TRUE);
    *width = static_cast<int>(decoder.image_width);
    *height = static_cast<int>(decoder.image_height);
    jpeg_destroy_decompress(&decoder);
    return 0;
}

// Four-component files come out as CMYK; files with an Adobe marker store the inks inverted
// (255 is no ink), as Photoshop writes them.
void convertCmykRow(const JSAMPLE* in, bool inverted, std::uint32_t* out, int width)
{
    for (int x = 0; x < width; ++x, in += 4) {
        std::uint32_t c = in[0], m = in[1], y = in[2], k = in[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        const std::uint32_t red = (c * k + 127) / 255;
        const std::uint32_t green = (m * k + 127) / 255;
        const std::uint32_t blue = (y * k + 127) / 255;
        out[x] = 0xFF000000u | red << 16 | green << 8 | blue;
    }
}

// Where the rows decoded so far are counted; it lives outside the function that jumps, so the
// count survives a jump.
struct Decoding {
    Bitmap* bitmap;
    int rowsDone;
};

// Whether the entropy decoder of a one-scan file has stopped for good: it met a marker (the
// end of the image, real or supplied for a cut file, or damage) that no restart will take it
// past, so every remaining row decodes from no data and only the markers after the scan still
// matter. With restarts, a restart marker or a marker below the frame markers (0xC0) makes
// libjpeg search on, so those do not stop it.
bool scanDataEnded(const jpeg_decompress_struct& decoder)
{
    const int marker = decoder.unread_marker;
    if (marker == 0)
        return false;
    if (decoder.restart_interval == 0)
        return true;
    return marker >= 0xC0 && !(marker >= JPEG_RST0 && marker <= JPEG_RST0 + 7);
}

// After the drawable rows, the rest of the data is still read, as a whole decoding would read
// it, so that damage anywhere fails the same way; but those rows are only entropy-decoded
// (skipped), stretch by stretch, and the last one read to end the scan. A multi-scan file was
// read whole when decoding started, so its rows are skipped at once. So are the rows of a
// scan whose data has ended; libjpeg then takes that for the end of the input, so it is told
// that the end has not been read yet, and finishing reads the markers after the scan just as
// after a whole decoding.
void readPastDrawableRows(jpeg_decompress_struct& decoder, JSAMPARRAY row)
{
    const bool multiScan = jpeg_has_multiple_scans(&decoder);
    while (decoder.output_height - decoder.output_scanline > 1) {
        if (multiScan || scanDataEnded(decoder)) {
            jpeg_skip_scanlines(&decoder, decoder.output_height - decoder.output_scanline);
            if (!multiScan)
                decoder.inputctl->eoi_reached = FALSE;
            return;
        }
        jpeg_skip_scanlines(&decoder, std::min<JDIMENSION>(
            SkipStretch, decoder.output_height - decoder.output_scanline - 1));
    }
    if (decoder.output_scanline < decoder.output_height)
        jpeg_read_scanlines(&decoder, row, 1);
}

// Decodes the drawable part (the bitmap's size, already allocated) into decoding->bitmap.
// Returns 0, or libjpeg's message code; decoding->rowsDone then tells how many rows are whole.
int decode(const std::string& file, Decoding* decoding)
{
    jpeg_decompress_struct decoder{};
    ErrorTrap trap;
    trapErrors(decoder, trap);
    if (setjmp(trap.jump)) {
        jpeg_destroy_decompress(&decoder);
        return trap.manager.msg_code;
    }
    createReading(decoder, trap, file);
    jpeg_read_header(&decoder, TRUE);
    const bool cmyk = decoder.jpeg_color_space == JCS_CMYK || decoder.jpeg_color_space == JCS_YCCK;
    // Bytes blue, green, red, alpha are 0xAARRGGBB on a little-endian machine.
    decoder.out_color_space =
        cmyk ? JCS_CMYK : std::endian::native == std::endian::little ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&decoder);

    Bitmap& bitmap = *decoding->bitmap;
    // Columns right of the drawable part are neither transformed nor converted; one more
    // column is kept so that the last drawn one is upsampled from its true neighbour.
    JDIMENSION left = 0;
    JDIMENSION columns = std::min<JDIMENSION>(decoder.output_width,
                                              static_cast<JDIMENSION>(bitmap.width) + 1);
    if (columns < decoder.output_width)
        jpeg_crop_scanline(&decoder, &left, &columns);
    JSAMPARRAY row = (*decoder.mem->alloc_sarray)(
        reinterpret_cast<j_common_ptr>(&decoder), JPOOL_IMAGE,
        decoder.output_width * static_cast<JDIMENSION>(decoder.output_components), 1);

    const bool inverted = decoder.saw_Adobe_marker;
    while (decoding->rowsDone < bitmap.height) {
        jpeg_read_scanlines(&decoder, row, 1);
        std::uint32_t* out = &bitmap.pixels[static_cast<std::size_t>(decoding->rowsDone) *
                                            static_cast<std::size_t>(bitmap.width)];
        if (cmyk)
            convertCmykRow(row[0], inverted, out, bitmap.width);
        else
            std::copy_n(reinterpret_cast<const std::uint32_t*>(row[0]), bitmap.width, out);
        ++decoding->rowsDone;
    }
    readPastDrawableRows(decoder, row);
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return 0;
}

std::string jpegError(int code)
{
    return "JPEG error #" + std::to_string(code);
}

// The bytes of one JPEG file and its size, shared by every picture loaded from identical
// bytes: a deal loads the same back sixteen times, and each keeps it until its first drawing.
// The first drawing of each drawable size is kept for the others.
struct JpegFile {
    std::string bytes;
    int width = 0;
    int height = 0;

    bool decoded = false;
    DrawableLimit decodedFor;
    Bitmap bitmap;
    std::optional<std::string> failure;
};

// The files of the pictures not drawn yet. One user-interface thread loads and draws.
std::vector<std::weak_ptr<JpegFile>>& undrawnFiles()
{
    static std::vector<std::weak_ptr<JpegFile>> files;
    return files;
}

std::shared_ptr<JpegFile> undrawnFileWith(const std::string& bytes)
{
    auto& files = undrawnFiles();
    std::erase_if(files, [](const std::weak_ptr<JpegFile>& file) { return file.expired(); });
    for (const std::weak_ptr<JpegFile>& weak : files) {
        std::shared_ptr<JpegFile> file = weak.lock();
        if (file && file->bytes == bytes)
            return file;
    }
    return nullptr;
}

void decodeDrawablePart(JpegFile& file, DrawableLimit limit)
{
    Bitmap bitmap;
    bitmap.width = std::clamp(limit.width, 0, file.width);
    bitmap.height = std::clamp(limit.height, 0, file.height);
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
    Decoding decoding{&bitmap, 0};
    const int code = decode(file.bytes, &decoding);
    file.failure.reset();
    if (code != 0) {
        // What was decoded before the error stays.
        bitmap.height = decoding.rowsDone;
        bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
        file.failure = jpegError(code);
    }
    file.bitmap = std::move(bitmap);
    file.decoded = true;
    file.decodedFor = limit;
}

class JpegPicture : public Picture {
public:
    JpegPicture(std::shared_ptr<JpegFile> file, DrawableLimit limit)
        : file_(std::move(file)), width_(file_->width), height_(file_->height), limit_(limit)
    {
    }

    int naturalWidth() const override { return width_; }
    int naturalHeight() const override { return height_; }

    // Decodes once; afterwards the compressed bytes are let go (nothing draws more than the
    // drawable part) and a failure is not reported again.
    std::optional<std::string> prepareForDrawing() override
    {
        if (!file_)
            return std::nullopt;
        const std::shared_ptr<JpegFile> file = std::move(file_);
        if (!file->decoded || file->decodedFor.width != limit_.width ||
            file->decodedFor.height != limit_.height)
            decodeDrawablePart(*file, limit_);
        drawable_ = file->bitmap;
        return file->failure;
    }

    const Bitmap& drawable() const override { return drawable_; }

private:
    std::shared_ptr<JpegFile> file_; // until the first drawing
    int width_;
    int height_;
    DrawableLimit limit_;
    Bitmap drawable_;
};

} // namespace

std::unique_ptr<Picture> jpegPictureFromBytes(std::string file, DrawableLimit limit)
{
    if (file.empty())
        return std::make_unique<DecodedPicture>(0, 0, Bitmap{});
    std::shared_ptr<JpegFile> shared = undrawnFileWith(file);
    if (!shared) {
        int width = 0;
        int height = 0;
        if (const int code = readHeader(file, &width, &height); code != 0)
            throw Failure(jpegError(code));
        shared = std::make_shared<JpegFile>();
        shared->bytes = std::move(file);
        shared->width = width;
        shared->height = height;
        undrawnFiles().push_back(shared);
    }
    return std::make_unique<JpegPicture>(std::move(shared), limit);
}

std::unique_ptr<Picture> readJpegPicture(PictureSource& source, DrawableLimit limit)
{
    return jpegPictureFromBytes(imageBytes(source), limit);
}

} // namespace lumora
