// SPDX-License-Identifier: GPL-3.0-or-later
#include "facedata/face_codec.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#include "facedata/face_mask_table.h"

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))
#define MARVKAO_CODEC_X86 1
#include <immintrin.h>
#else
#define MARVKAO_CODEC_X86 0
#endif

namespace marvkao {

namespace {

constexpr int kRows = kFaceHeight;                  // 80
constexpr int kGroupsPerRow = kFaceWidth / 8;       // 8
constexpr int kPlanarRowBytes = kGroupsPerRow * 3;  // 24

using DecodeKernel = void (*)(const std::uint8_t* planar, std::uint8_t* indexed);
using EncodeKernel = void (*)(const std::uint8_t* indexed, std::uint8_t* planar);

// ---------------------------------------------------------------------------------------------
// Portable kernels.

// kSpread[b]: eight bytes, byte i (in memory order) is 1 when bit 7 - i of b is set. The value
// is built from bytes, so it means the same on any byte order; shifting it left by 1 or 2 moves
// every byte's 0/1 to the weight 2 or 4 without crossing into the next byte.
constexpr std::array<std::uint64_t, 256> MakeSpreadTable() {
    std::array<std::uint64_t, 256> table{};
    for (int b = 0; b < 256; ++b) {
        std::array<std::uint8_t, 8> bytes{};
        for (int i = 0; i < 8; ++i) bytes[static_cast<std::size_t>(i)] = (b >> (7 - i)) & 1;
        table[static_cast<std::size_t>(b)] = std::bit_cast<std::uint64_t>(bytes);
    }
    return table;
}
constexpr std::array<std::uint64_t, 256> kSpread = MakeSpreadTable();

void DecodePortable(const std::uint8_t* planar, std::uint8_t* indexed) {
    for (int group = 0; group < kRows * kGroupsPerRow; ++group) {
        const std::uint8_t* in = planar + 3 * group;
        const std::uint64_t pixels = kSpread[in[0]] | (kSpread[in[1]] << 1) | (kSpread[in[2]] << 2);
        std::memcpy(indexed + 8 * group, &pixels, 8);
    }
}

// What one pixel value at one position adds to the three plane bytes of its group, taken from
// FaceMaskTable exactly as the table-driven encoder does: byte k (bits 8k ... 8k + 7) is the
// mask of entry [v - 1][position][k] for each plane bit k set in v; values 0 and > 7 add nothing.
struct EncodeTables {
    std::array<std::array<std::uint32_t, 256>, 8> contribution{};
    bool maskTableIsCanonical = true;  // every consulted entry gives 0x80 >> position
};

EncodeTables MakeEncodeTables() {
    EncodeTables tables;
    for (int position = 0; position < 8; ++position) {
        for (int value = 1; value <= 7; ++value) {
            std::uint32_t bits = 0;
            for (int plane = 0; plane < 3; ++plane) {
                if (((value >> plane) & 1) == 0) continue;
                const std::size_t index =
                    static_cast<std::size_t>(((value - 1) * 8 + position) * 3 + plane);
                const std::uint8_t mask = FaceMaskFromEntry(FaceMaskTable[index]);
                if (mask != (0x80 >> position)) tables.maskTableIsCanonical = false;
                bits |= static_cast<std::uint32_t>(mask) << (8 * plane);
            }
            tables
                .contribution[static_cast<std::size_t>(position)][static_cast<std::size_t>(value)] =
                bits;
        }
    }
    return tables;
}

const EncodeTables& GetEncodeTables() {
    static const EncodeTables tables = MakeEncodeTables();
    return tables;
}

void EncodePortable(const std::uint8_t* indexed, std::uint8_t* planar) {
    const auto& contribution = GetEncodeTables().contribution;
    for (int group = 0; group < kRows * kGroupsPerRow; ++group) {
        const std::uint8_t* in = indexed + 8 * group;
        const std::uint32_t bits = contribution[0][in[0]] | contribution[1][in[1]] |
                                   contribution[2][in[2]] | contribution[3][in[3]] |
                                   contribution[4][in[4]] | contribution[5][in[5]] |
                                   contribution[6][in[6]] | contribution[7][in[7]];
        std::uint8_t* out = planar + 3 * group;
        out[0] = static_cast<std::uint8_t>(bits);
        out[1] = static_cast<std::uint8_t>(bits >> 8);
        out[2] = static_cast<std::uint8_t>(bits >> 16);
    }
}

#if MARVKAO_CODEC_X86

// ---------------------------------------------------------------------------------------------
// AVX2 kernels: 32 pixels (four groups) per vector.

// Decoding: each plane byte is broadcast to the eight pixel bytes of its group, tested against
// that pixel's mask, and the three tests are weighted 1, 2, 4.

// Shuffle that broadcasts plane `plane` of four groups starting at byte `first` of a 16-byte
// load (both 128-bit lanes hold the same load; lane 0 makes groups 0, 1, lane 1 groups 2, 3).
__attribute__((target("avx2"))) __m256i BroadcastIndexAvx2(int first, int plane) {
    alignas(32) std::uint8_t index[32];
    for (int i = 0; i < 32; ++i) index[i] = static_cast<std::uint8_t>(first + 3 * (i / 8) + plane);
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(index));
}

__attribute__((target("avx2"), always_inline)) inline void DecodeFourGroupsAvx2(
    __m256i source, const __m256i* index, __m256i masks, std::uint8_t* out) {
    const __m256i bit0 =
        _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(source, index[0]), masks), masks);
    const __m256i bit1 =
        _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(source, index[1]), masks), masks);
    const __m256i bit2 =
        _mm256_cmpeq_epi8(_mm256_and_si256(_mm256_shuffle_epi8(source, index[2]), masks), masks);
    // The tests are 0 or -1 per byte: keep 2 and 4 of the upper planes, subtract the lowest.
    const __m256i colour =
        _mm256_sub_epi8(_mm256_or_si256(_mm256_and_si256(bit1, _mm256_set1_epi8(2)),
                                        _mm256_and_si256(bit2, _mm256_set1_epi8(4))),
                        bit0);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), colour);
}

__attribute__((target("avx2"))) void DecodeAvx2(const std::uint8_t* planar, std::uint8_t* indexed) {
    // Groups 0 ... 3 of a row start at offsets 0, 3, 6, 9 of a load at the row's start; groups
    // 4 ... 7 at 4, 7, 10, 13 of a load 8 bytes further, which ends exactly at the row's end.
    const __m256i firstHalf[3] = {BroadcastIndexAvx2(0, 0), BroadcastIndexAvx2(0, 1),
                                  BroadcastIndexAvx2(0, 2)};
    const __m256i secondHalf[3] = {BroadcastIndexAvx2(4, 0), BroadcastIndexAvx2(4, 1),
                                   BroadcastIndexAvx2(4, 2)};
    const __m256i masks = _mm256_set1_epi64x(0x0102040810204080LL);  // byte i: 0x80 >> i
    for (int row = 0; row < kRows; ++row) {
        const std::uint8_t* in = planar + kPlanarRowBytes * row;
        std::uint8_t* out = indexed + kFaceWidth * row;
        const __m256i first =
            _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in)));
        const __m256i second =
            _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 8)));
        DecodeFourGroupsAvx2(first, firstHalf, masks, out);
        DecodeFourGroupsAvx2(second, secondHalf, masks, out + 32);
    }
}

// Encoding: values above 7 are cleared, each group's pixels are put in reverse order, and the
// sign bits of the bytes shifted so that plane bit k is on top give that plane's byte per group.
__attribute__((target("avx2"))) void EncodeAvx2(const std::uint8_t* indexed, std::uint8_t* planar) {
    const __m256i seven = _mm256_set1_epi8(7);
    const __m256i reverse = _mm256_setr_epi8(7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8,
                                             7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11, 10, 9, 8);
    // Output byte 3g + k of a row takes byte g of plane k: planes 0 and 1 from one register
    // (bytes 0 ... 7 and 8 ... 15), plane 2 from another.
    const auto z = static_cast<char>(0x80);
    const __m128i lowFromPlanes01 =
        _mm_setr_epi8(0, 8, z, 1, 9, z, 2, 10, z, 3, 11, z, 4, 12, z, 5);
    const __m128i lowFromPlane2 = _mm_setr_epi8(z, z, 0, z, z, 1, z, z, 2, z, z, 3, z, z, 4, z);
    const __m128i highFromPlanes01 =
        _mm_setr_epi8(13, z, 6, 14, z, 7, 15, z, z, z, z, z, z, z, z, z);
    const __m128i highFromPlane2 = _mm_setr_epi8(z, 5, z, z, 6, z, z, 7, z, z, z, z, z, z, z, z);

    for (int row = 0; row < kRows; ++row) {
        std::uint64_t plane[3] = {0, 0, 0};
        for (int half = 0; half < 2; ++half) {
            __m256i v = _mm256_loadu_si256(
                reinterpret_cast<const __m256i*>(indexed + kFaceWidth * row + 32 * half));
            v = _mm256_and_si256(v, _mm256_cmpeq_epi8(_mm256_min_epu8(v, seven), v));
            v = _mm256_shuffle_epi8(v, reverse);
            const int shift = 32 * half;
            plane[0] |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(
                            _mm256_movemask_epi8(_mm256_slli_epi16(v, 7))))
                        << shift;
            plane[1] |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(
                            _mm256_movemask_epi8(_mm256_slli_epi16(v, 6))))
                        << shift;
            plane[2] |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(
                            _mm256_movemask_epi8(_mm256_slli_epi16(v, 5))))
                        << shift;
        }
        const __m128i planes01 =
            _mm_set_epi64x(static_cast<long long>(plane[1]), static_cast<long long>(plane[0]));
        const __m128i plane2 = _mm_cvtsi64_si128(static_cast<long long>(plane[2]));
        const __m128i low = _mm_or_si128(_mm_shuffle_epi8(planes01, lowFromPlanes01),
                                         _mm_shuffle_epi8(plane2, lowFromPlane2));
        const __m128i high = _mm_or_si128(_mm_shuffle_epi8(planes01, highFromPlanes01),
                                          _mm_shuffle_epi8(plane2, highFromPlane2));
        std::uint8_t* out = planar + kPlanarRowBytes * row;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), low);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 16), high);
    }
}

// ---------------------------------------------------------------------------------------------
// AVX-512 + GFNI kernels: one row (64 pixels, 24 plane bytes) per step. A group is an 8 x 8 bit
// matrix; GF2P8AFFINEQB with a constant as the data and the group as the matrix transposes it.
// (For data byte x and matrix qword A, result bit i = parity(A.byte[7 - i] & x).)

#define MARVKAO_TARGET_AVX512_GFNI __attribute__((target("avx512f,avx512bw,avx512vbmi,gfni")))

MARVKAO_TARGET_AVX512_GFNI void DecodeAvx512Gfni(const std::uint8_t* planar,
                                                 std::uint8_t* indexed) {
    // Qword g of the matrix: bytes 7, 6, 5 = planes 0, 1, 2 of group g, the other bytes zero.
    alignas(64) std::uint8_t spread[64] = {};
    for (int group = 0; group < kGroupsPerRow; ++group) {
        spread[8 * group + 7] = static_cast<std::uint8_t>(3 * group + 0);
        spread[8 * group + 6] = static_cast<std::uint8_t>(3 * group + 1);
        spread[8 * group + 5] = static_cast<std::uint8_t>(3 * group + 2);
    }
    const __m512i spreadIndex = _mm512_load_si512(spread);
    const __mmask64 planeBytes = 0xE0E0E0E0E0E0E0E0ULL;
    const __mmask64 rowBytes = 0xFFFFFFULL;
    // Data byte i = 0x80 >> i picks bit 7 - i of every plane: result byte i bit k = that bit of
    // plane k, the colour of pixel i.
    const __m512i pixelMasks = _mm512_set1_epi64(0x0102040810204080LL);
    for (int row = 0; row < kRows; ++row) {
        const __m512i in = _mm512_maskz_loadu_epi8(rowBytes, planar + kPlanarRowBytes * row);
        const __m512i matrix = _mm512_maskz_permutexvar_epi8(planeBytes, spreadIndex, in);
        const __m512i colours = _mm512_gf2p8affine_epi64_epi8(pixelMasks, matrix, 0);
        _mm512_storeu_si512(indexed + kFaceWidth * row, colours);
    }
}

MARVKAO_TARGET_AVX512_GFNI void EncodeAvx512Gfni(const std::uint8_t* indexed,
                                                 std::uint8_t* planar) {
    // Row byte 3g + k = byte k of qword g.
    alignas(64) std::uint8_t gather[64] = {};
    for (int group = 0; group < kGroupsPerRow; ++group) {
        for (int plane = 0; plane < 3; ++plane) {
            gather[3 * group + plane] = static_cast<std::uint8_t>(8 * group + plane);
        }
    }
    const __m512i gatherIndex = _mm512_load_si512(gather);
    const __mmask64 rowBytes = 0xFFFFFFULL;
    const __m512i seven = _mm512_set1_epi8(7);
    // Data byte k = 1 << k picks colour bit k of every pixel: result byte k bit 7 - i = bit k of
    // pixel i, the plane byte k of the group. Bytes 3 ... 7 come out zero and are dropped.
    const __m512i planeBits = _mm512_set1_epi64(0x040201LL);
    for (int row = 0; row < kRows; ++row) {
        __m512i pixels = _mm512_loadu_si512(indexed + kFaceWidth * row);
        pixels = _mm512_maskz_mov_epi8(_mm512_cmple_epu8_mask(pixels, seven), pixels);
        const __m512i planes = _mm512_gf2p8affine_epi64_epi8(planeBits, pixels, 0);
        const __m512i packed = _mm512_maskz_permutexvar_epi8(rowBytes, gatherIndex, planes);
        _mm512_mask_storeu_epi8(planar + kPlanarRowBytes * row, rowBytes, packed);
    }
}

#undef MARVKAO_TARGET_AVX512_GFNI

bool ProcessorRuns(FaceCodecKernel kernel) {
    switch (kernel) {
        case FaceCodecKernel::Portable:
            return true;
        case FaceCodecKernel::Avx2:
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2");
        case FaceCodecKernel::Avx512Gfni:
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("gfni");
    }
    return false;
}

#else

bool ProcessorRuns(FaceCodecKernel kernel) { return kernel == FaceCodecKernel::Portable; }

#endif  // MARVKAO_CODEC_X86

struct Kernels {
    DecodeKernel decode;
    EncodeKernel encode;
};

Kernels KernelsOf(FaceCodecKernel kernel) {
#if MARVKAO_CODEC_X86
    switch (kernel) {
        case FaceCodecKernel::Avx2:
            return {DecodeAvx2, EncodeAvx2};
        case FaceCodecKernel::Avx512Gfni:
            return {DecodeAvx512Gfni, EncodeAvx512Gfni};
        case FaceCodecKernel::Portable:
            break;
    }
#else
    (void)kernel;
#endif
    return {DecodePortable, EncodePortable};
}

bool IsAvailable(FaceCodecKernel kernel) {
    if (kernel == FaceCodecKernel::Portable) return true;
    // The processor-specific kernels build in the masks 0x80 >> position; they may stand in for
    // the table-driven encoder only while the table gives exactly those.
    return GetEncodeTables().maskTableIsCanonical && ProcessorRuns(kernel);
}

struct Active {
    FaceCodecKernel kind;
    Kernels kernels;
};

Active ChooseActive() {
    for (const FaceCodecKernel kernel : {FaceCodecKernel::Avx512Gfni, FaceCodecKernel::Avx2}) {
        if (IsAvailable(kernel)) return {kernel, KernelsOf(kernel)};
    }
    return {FaceCodecKernel::Portable, KernelsOf(FaceCodecKernel::Portable)};
}

const Active& GetActive() {
    static const Active active = ChooseActive();
    return active;
}

Kernels KernelsFor(FaceCodecKernel kernel) {
    return KernelsOf(IsAvailable(kernel) ? kernel : FaceCodecKernel::Portable);
}

}  // namespace

void DecodePlanarFace(const PlanarFaceImage& planar, IndexedFaceImage& indexed) {
    GetActive().kernels.decode(planar.data(), indexed.data());
}

void EncodePlanarFace(const IndexedFaceImage& indexed, PlanarFaceImage& planar) {
    GetActive().kernels.encode(indexed.data(), planar.data());
}

bool IsFaceCodecKernelAvailable(FaceCodecKernel kernel) { return IsAvailable(kernel); }

FaceCodecKernel ActiveFaceCodecKernel() { return GetActive().kind; }

void DecodePlanarFaceWith(FaceCodecKernel kernel, const PlanarFaceImage& planar,
                          IndexedFaceImage& indexed) {
    KernelsFor(kernel).decode(planar.data(), indexed.data());
}

void EncodePlanarFaceWith(FaceCodecKernel kernel, const IndexedFaceImage& indexed,
                          PlanarFaceImage& planar) {
    KernelsFor(kernel).encode(indexed.data(), planar.data());
}

const char* FaceCodecKernelName(FaceCodecKernel kernel) {
    switch (kernel) {
        case FaceCodecKernel::Portable:
            return "Portable";
        case FaceCodecKernel::Avx2:
            return "Avx2";
        case FaceCodecKernel::Avx512Gfni:
            return "Avx512Gfni";
    }
    return "?";
}

}  // namespace marvkao
