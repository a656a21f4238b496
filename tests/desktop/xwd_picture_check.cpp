// Reads a window dump written by xwd and says whether it shows a drawn window: at least the given size,
// and many colours rather than one flat fill (a window that never painted is a single colour).
//
//   xwd_picture_check FILE MIN_WIDTH MIN_HEIGHT

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Reads four bytes from offset without a bounds check, so the caller must know they exist. Each
// byte is widened before shifting, because a plain byte promotes to int and 0x80 or more shifted
// by 24 would reach the sign bit.
std::uint32_t BigEndian32(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16) |
           (std::uint32_t{bytes[offset + 2]} << 8) | std::uint32_t{bytes[offset + 3]};
}

}  // namespace

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage, 1 a rejected dump and 0 an accepted one.
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s FILE MIN_WIDTH MIN_HEIGHT\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)),
                                           std::istreambuf_iterator<char>());
    // The fixed header is 25 fields of four bytes. A file that cannot be opened leaves the vector
    // empty and also ends here, reported as 0 bytes.
    if (bytes.size() < 100) {
        std::fprintf(stderr, "%s: not a window dump (%zu bytes)\n", argv[1], bytes.size());
        return 1;
    }
    const std::uint32_t headerSize = BigEndian32(bytes, 0);
    const std::uint32_t width = BigEndian32(bytes, 4 * 4);
    const std::uint32_t height = BigEndian32(bytes, 5 * 4);
    const std::uint32_t bitsPerPixel = BigEndian32(bytes, 11 * 4);
    const std::uint32_t bytesPerLine = BigEndian32(bytes, 12 * 4);
    const std::uint32_t colours = BigEndian32(bytes, 19 * 4);
    // The colour map, 12 bytes an entry, sits between header and pixels: a 107-byte header with
    // 256 colours puts the first pixel at 3179.
    const std::size_t pixels = std::size_t{headerSize} + std::size_t{colours} * 12;
    // The loop below steps four bytes a pixel, so other depths are refused, as is a dump cut short
    // of its last line.
    if (bitsPerPixel != 32 || pixels + std::size_t{bytesPerLine} * height > bytes.size()) {
        std::fprintf(stderr, "%s: unexpected dump (%u bits per pixel)\n", argv[1], bitsPerPixel);
        return 1;
    }
    const long minWidth = std::stol(argv[2]);
    const long minHeight = std::stol(argv[3]);
    if (width < minWidth || height < minHeight) {
        std::fprintf(stderr, "window is %ux%u, expected at least %ldx%ld\n", width, height, minWidth,
                     minHeight);
        return 1;
    }

    std::unordered_map<std::uint32_t, std::size_t> counts;
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            // Lines start bytesPerLine apart, which may exceed width × 4 when they are padded.
            const std::size_t at = pixels + std::size_t{y} * bytesPerLine + std::size_t{x} * 4;
            ++counts[BigEndian32(bytes, at) & 0xFFFFFFu];
        }
    }
    std::size_t most = 0;
    for (const auto& entry : counts) most = std::max(most, entry.second);
    const double share = static_cast<double>(most) / (static_cast<double>(width) * height);
    std::printf("%ux%u, %zu colours, the commonest covers %.1f%%\n", width, height, counts.size(),
                share * 100);
    // Either sign is enough to reject. Of 20000 pixels, 18000 in one colour still pass and 18001
    // do not; a zero width or height counts no colours and fails the first test.
    if (counts.size() < 32 || share > 0.9) {
        std::fprintf(stderr, "the window looks blank\n");
        return 1;
    }
    return 0;
}
