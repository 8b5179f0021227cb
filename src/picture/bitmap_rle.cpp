// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/bitmap_rle.h"

namespace marvkao::bitmap {
namespace {

// The codes after a zero count byte; larger values start an absolute run of that many pixels.
constexpr std::uint8_t kEndOfLine = 0;
constexpr std::uint8_t kEndOfPicture = 1;
constexpr std::uint8_t kDelta = 2;

class RleExpander {
public:
    explicit RleExpander(const BitmapLayout& layout)
        : m_stream(layout.pixelData),
          m_width(static_cast<std::size_t>(layout.size.width)),
          m_height(static_cast<std::size_t>(layout.size.height)),
          m_fourBit(layout.coding == PixelCoding::Rle4),
          m_indices(m_width * m_height, 0) {}

    Result<ExpandedIndices, BitmapReadError> Run() {
        for (;;) {
            if (!HasBytes(2)) return BitmapReadError::BrokenRle;
            const std::uint8_t count = m_stream[m_at];
            const std::uint8_t code = m_stream[m_at + 1];
            m_at += 2;
            bool fine = true;
            if (count > 0) {
                fine = RepeatedRun(count, code);
            } else if (code == kEndOfPicture) {
                const std::size_t unset = m_indices.size() - m_written;
                return ExpandedIndices{std::move(m_indices), unset};
            } else if (code == kEndOfLine) {
                fine = MoveTo(0, m_row + 1);
            } else if (code == kDelta) {
                fine = HasBytes(2) && MoveTo(m_column + m_stream[m_at], m_row + m_stream[m_at + 1]);
                m_at += 2;
            } else {
                fine = AbsoluteRun(code);
            }
            if (!fine) return BitmapReadError::BrokenRle;
        }
    }

private:
    bool HasBytes(std::size_t count) const { return m_stream.size() - m_at >= count; }

    // Row `row` counts from the bottom, as the stream does; the position may stand just past
    // the last column or row, where only an end code may follow.
    bool MoveTo(std::size_t column, std::size_t row) {
        if (column > m_width || row > m_height) return false;
        m_column = column;
        m_row = row;
        return true;
    }

    bool RunFits(std::size_t pixels) const {
        return m_row < m_height && pixels <= m_width - m_column;
    }

    void Put(std::uint8_t index) {
        m_indices[(m_height - 1 - m_row) * m_width + m_column] = index;
        ++m_column;
        ++m_written;
    }

    // `pixels` copies of `value` (RLE4: its two halves in turn).
    bool RepeatedRun(std::size_t pixels, std::uint8_t value) {
        if (!RunFits(pixels)) return false;
        for (std::size_t i = 0; i < pixels; ++i) Put(Nibble(value, i));
        return true;
    }

    // `pixels` indices given one by one, their bytes filled to an even count.
    bool AbsoluteRun(std::size_t pixels) {
        const std::size_t bytes = m_fourBit ? (pixels + 1) / 2 : pixels;
        const std::size_t padded = bytes + (bytes & 1);
        if (!RunFits(pixels) || !HasBytes(padded)) return false;
        for (std::size_t i = 0; i < pixels; ++i) {
            Put(m_fourBit ? Nibble(m_stream[m_at + i / 2], i) : m_stream[m_at + i]);
        }
        m_at += padded;
        return true;
    }

    std::uint8_t Nibble(std::uint8_t value, std::size_t pixel) const {
        if (!m_fourBit) return value;
        return pixel % 2 == 0 ? static_cast<std::uint8_t>(value >> 4)
                              : static_cast<std::uint8_t>(value & 0x0F);
    }

    std::span<const std::uint8_t> m_stream;
    std::size_t m_at = 0;
    std::size_t m_width;
    std::size_t m_height;
    bool m_fourBit;
    std::vector<std::uint8_t> m_indices;
    std::size_t m_column = 0;
    std::size_t m_row = 0;
    std::size_t m_written = 0;
};

}  // namespace

Result<ExpandedIndices, BitmapReadError> ExpandRle(const BitmapLayout& layout) {
    return RleExpander(layout).Run();
}

}  // namespace marvkao::bitmap
