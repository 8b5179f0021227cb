// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the picture conversion, each against a reference measured in the same run:
//   quality (printed after the run as ratios of the mean CIEDE2000, lower is better): the face,
//       lightly blurred (sigma 0.8, as the eye merges pixels), against the frame scaled to
//       64 x 80 in linear light, on photo-like pictures the project draws; our Floyd-Steinberg
//       against an sRGB reference of what ImageMagick's "-resize 64x80! -dither FloydSteinberg
//       -remap" does (sRGB area average, sRGB error diffusion, nearest by RGB), goal <= 0.9; our
//       undithered result against the same reference without dithering ("+dither"), goal <= 1.0
//   ConvertJpeg12Mp / QtDecodeAndScaleJpeg12Mp
//       a 12-megapixel JPEG converted with the defaults (read, reduced decode, area average,
//       match), against Qt decoding the same file and scaling it to 64 x 80; goal <= 1.0. The
//       counter "reduced_vs_full_de2000" says how far the reduced decode moves the frame's
//       average (mean CIEDE2000 against the average of the whole decoded picture)
//   SliderChange / CopyFace
//       what a slider change recomputes (the face and the comparison row: seven matchings of the
//       64 x 80 average), against a plain copy of the face; the absolute time is printed too,
//       goal 50 ms
//   RefuseHugePng
//       a PNG whose header claims 100 000 x 100 000 pixels, refused: the time (goal under 1 s)
//       and the peak memory of a child process that does only that (goal under 100 MB)
//
// Run: build/bin/marvkao-bench-conversion [Google Benchmark flags]

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>

#include "demo/photo_like_image.h"
#include "imageio/picture_conversion.h"
#include "picture/palette_mapping.h"
#include "ratio_reporter.h"

namespace {

using namespace marvkao;

QByteArray Encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(90);
    writer.write(image);
    return bytes;
}

// ---- quality ---------------------------------------------------------------------------------

// The face's colours in linear light, blurred with a Gaussian of sigma 0.8 (edges repeated).
LinearImage BlurredFace(const IndexedFaceImage& face) {
    const MatchPalette& palette = FaceMatchPalette();
    LinearImage image{kFaceWidth, kFaceHeight, {}};
    for (const std::uint8_t index : face) image.pixels.push_back(palette.linear[index]);
    std::array<float, 5> weights{};
    float total = 0;
    for (int i = -2; i <= 2; ++i) total += weights[std::size_t(i + 2)] = std::exp(-i * i / 1.28f);
    for (float& weight : weights) weight /= total;
    for (const bool across : {true, false}) {
        LinearImage blurred = image;
        for (int y = 0; y < kFaceHeight; ++y) {
            for (int x = 0; x < kFaceWidth; ++x) {
                LinearRgb sum{};
                for (int i = -2; i <= 2; ++i) {
                    const int sx = across ? std::clamp(x + i, 0, kFaceWidth - 1) : x;
                    const int sy = across ? y : std::clamp(y + i, 0, kFaceHeight - 1);
                    const LinearRgb& c = image.At(sx, sy);
                    const float w = weights[std::size_t(i + 2)];
                    sum = {sum.red + c.red * w, sum.green + c.green * w, sum.blue + c.blue * w};
                }
                blurred.At(x, y) = sum;
            }
        }
        image = std::move(blurred);
    }
    return image;
}

double MeanDeltaE2000(const IndexedFaceImage& face, const LinearImage& truth) {
    const LinearImage seen = BlurredFace(face);
    double sum = 0;
    for (std::size_t i = 0; i < truth.pixels.size(); ++i) {
        sum += DeltaE2000(LabFromLinear(seen.pixels[i]), LabFromLinear(truth.pixels[i]));
    }
    return sum / double(truth.pixels.size());
}

struct Srgb {
    float red, green, blue;
};

// The reference's resize: the frame averaged in sRGB values.
std::vector<Srgb> SrgbAverage(const ArgbPixelView& picture, const FrameRect& frame) {
    std::vector<Srgb> out;
    for (int y = 0; y < kFaceHeight; ++y) {
        const int y0 = int(frame.y + frame.height * y / kFaceHeight);
        const int y1 = std::max(y0 + 1, int(frame.y + frame.height * (y + 1) / kFaceHeight));
        for (int x = 0; x < kFaceWidth; ++x) {
            const int x0 = int(frame.x + frame.width * x / kFaceWidth);
            const int x1 = std::max(x0 + 1, int(frame.x + frame.width * (x + 1) / kFaceWidth));
            double r = 0, g = 0, b = 0;
            for (int sy = y0; sy < y1; ++sy) {
                for (int sx = x0; sx < x1; ++sx) {
                    const std::uint32_t argb = picture.At(sx, sy);
                    r += (argb >> 16) & 0xFF;
                    g += (argb >> 8) & 0xFF;
                    b += argb & 0xFF;
                }
            }
            const double n = double(y1 - y0) * (x1 - x0);
            out.push_back({float(r / n), float(g / n), float(b / n)});
        }
    }
    return out;
}

std::uint8_t NearestRgb(const Srgb& colour) {
    const auto clamp = [](float v) { return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)); };
    return NearestFaceColour((clamp(colour.red) << 16) | (clamp(colour.green) << 8) |
                             clamp(colour.blue));
}

// sRGB Floyd-Steinberg onto the face colours, nearest by RGB: the reference's "-dither
// FloydSteinberg -remap"; without dithering its "+dither -remap".
IndexedFaceImage SrgbReference(std::vector<Srgb> pixels, bool dither) {
    const auto palette = FacePaletteArgb();
    IndexedFaceImage face{};
    const auto spread = [&pixels](int x, int y, const Srgb& error, float share) {
        if (x < 0 || x >= kFaceWidth || y >= kFaceHeight) return;
        Srgb& target = pixels[std::size_t(y * kFaceWidth + x)];
        target = {target.red + error.red * share, target.green + error.green * share,
                  target.blue + error.blue * share};
    };
    for (int y = 0; y < kFaceHeight; ++y) {
        for (int x = 0; x < kFaceWidth; ++x) {
            const Srgb& wanted = pixels[std::size_t(y * kFaceWidth + x)];
            const std::uint8_t index = NearestRgb(wanted);
            face[std::size_t(y * kFaceWidth + x)] = index;
            if (!dither) continue;
            const Srgb error{wanted.red - float((palette[index] >> 16) & 0xFF),
                             wanted.green - float((palette[index] >> 8) & 0xFF),
                             wanted.blue - float(palette[index] & 0xFF)};
            spread(x + 1, y, error, 7 / 16.f);
            spread(x - 1, y + 1, error, 3 / 16.f);
            spread(x, y + 1, error, 5 / 16.f);
            spread(x + 1, y + 1, error, 1 / 16.f);
        }
    }
    return face;
}

std::map<std::string, double> g_quality;

// The mean CIEDE2000 of one method over the photo-like pictures.
void Quality(benchmark::State& state, const std::string& method) {
    static const std::vector<demo::PhotoLikePicture> pictures = [] {
        std::vector<demo::PhotoLikePicture> made;
        for (std::uint32_t seed = 1; seed <= 6; ++seed) {
            made.push_back(demo::MakePhotoLikePicture(seed % 2 ? 900 : 1200, 1000, seed));
        }
        return made;
    }();
    double mean = 0;
    for (auto _ : state) {
        double sum = 0;
        for (const auto& picture : pictures) {
            const ArgbPixelView view{picture.argb.data(), picture.width, picture.height,
                                     picture.width};
            const FrameRect frame = CentredFaceFrame(picture.width, picture.height);
            const LinearImage truth = AverageFrame(view, frame, kFaceWidth, kFaceHeight);
            IndexedFaceImage face{};
            if (method == "fs") {
                face = ConvertToFace(view, frame,
                                     {ColourMatch::De2000, Dithering::FloydSteinberg, 100, {}});
            } else if (method == "none") {
                face = ConvertToFace(view, frame, {});
            } else {
                face = SrgbReference(SrgbAverage(view, frame), method == "srgb-fs");
            }
            sum += MeanDeltaE2000(face, truth);
        }
        mean = sum / double(pictures.size());
    }
    state.counters["mean_de2000"] = mean;
    g_quality[method] = mean;
}

// ---- speed -----------------------------------------------------------------------------------

const QByteArray& Jpeg12Mp() {
    static const QByteArray bytes = Encoded(demo::PhotoLikeImage(4000, 3000, 3), "jpeg");
    return bytes;
}

// How far the reduced decode moves the frame's 64 x 80 linear-light average: the mean CIEDE2000
// against the average of the fully decoded picture.
double ReducedDecodeDifference(const QByteArray& bytes, const PictureSource& reduced) {
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const PictureSource full{reader.read().convertToFormat(QImage::Format_ARGB32),
                             reduced.fullSize};
    const FrameRect frame = DefaultFrame(full);
    const LinearImage exact = FrameSource(full, frame).faceSized;
    const LinearImage approximate = FrameSource(reduced, frame).faceSized;
    double sum = 0;
    for (std::size_t i = 0; i < exact.pixels.size(); ++i) {
        sum += DeltaE2000(LabFromLinear(exact.pixels[i]), LabFromLinear(approximate.pixels[i]));
    }
    return sum / double(exact.pixels.size());
}

void ConvertJpeg12Mp(benchmark::State& state) {
    const QByteArray& bytes = Jpeg12Mp();
    if (const auto source = ReadPictureSource(bytes)) {
        state.counters["decoded_width"] = source.value().image.width();
        state.counters["reduced_vs_full_de2000"] = ReducedDecodeDifference(bytes, source.value());
    }
    for (auto _ : state) {
        const auto source = ReadPictureSource(bytes);
        if (!source) {
            state.SkipWithError("the JPEG was refused");
            return;
        }
        benchmark::DoNotOptimize(ConvertSource(source.value(), DefaultFrame(source.value()), {}));
    }
}

void QtDecodeAndScaleJpeg12Mp(benchmark::State& state) {
    const QByteArray& bytes = Jpeg12Mp();
    for (auto _ : state) {
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        QImageReader::setAllocationLimit(0);
        const QImage image = reader.read();
        benchmark::DoNotOptimize(
            image.scaled(64, 80, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
}

void SliderChange(benchmark::State& state) {
    const auto picture = demo::MakePhotoLikePicture(1200, 1000, 9);
    const ArgbPixelView view{picture.argb.data(), picture.width, picture.height, picture.width};
    const FramedPicture framed = FramePicture(view, CentredFaceFrame(1200, 1000));
    int strength = 0;
    for (auto _ : state) {
        ConversionSettings settings{
            ColourMatch::De2000, Dithering::FloydSteinberg, 50 + strength++ % 50, {}};
        benchmark::DoNotOptimize(FinishFace(framed, settings));
        for (const Dithering dithering : kAllDitherings) {
            settings.dithering = dithering;
            benchmark::DoNotOptimize(FinishFace(framed, settings));
        }
    }
}

void CopyFace(benchmark::State& state) {
    IndexedFaceImage face{};
    face.fill(3);
    for (auto _ : state) {
        IndexedFaceImage copy = face;
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
}

// The peak resident memory, in megabytes, of a child process that only refuses the PNG.
double ChildPeakMegabytes(const QByteArray& png) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        const bool refused = !ReadPictureSource(png).ok();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const long kilobytes = refused ? usage.ru_maxrss : -1;
        (void)!write(pipeEnds[1], &kilobytes, sizeof kilobytes);
        _exit(0);
    }
    close(pipeEnds[1]);
    long kilobytes = -1;
    (void)!read(pipeEnds[0], &kilobytes, sizeof kilobytes);
    close(pipeEnds[0]);
    waitpid(child, nullptr, 0);
    return kilobytes < 0 ? -1 : kilobytes / 1024.0;
}

void RefuseHugePng(benchmark::State& state) {
    const QByteArray png = demo::PngClaimingSize(100000, 100000);
    for (auto _ : state) {
        const auto refused = ReadPictureSource(png);
        if (refused.ok()) state.SkipWithError("the PNG was taken");
    }
    state.counters["child_peak_mb"] = ChildPeakMegabytes(png);
}

void PrintQualityRatio(std::FILE* out, const char* ours, const char* reference, double goal) {
    if (!g_quality.contains(ours) || !g_quality.contains(reference)) return;
    const double ratio = g_quality[ours] / g_quality[reference];
    std::fprintf(out, "  %-8s %5.2f / %-8s %5.2f = %5.2f  (goal <= %.1f: %s)\n", ours,
                 g_quality[ours], reference, g_quality[reference], ratio, goal,
                 ratio <= goal ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    for (const char* method : {"fs", "srgb-fs", "none", "srgb-none"}) {
        benchmark::RegisterBenchmark((std::string("Quality/") + method).c_str(),
                                     [method](benchmark::State& state) { Quality(state, method); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    for (const auto& [name, function] :
         std::vector<std::pair<const char*, void (*)(benchmark::State&)>>{
             {"ConvertJpeg12Mp", ConvertJpeg12Mp},
             {"QtDecodeAndScaleJpeg12Mp", QtDecodeAndScaleJpeg12Mp},
             {"SliderChange", SliderChange},
             {"CopyFace", CopyFace},
             {"RefuseHugePng", RefuseHugePng},
         }) {
        benchmark::RegisterBenchmark(name, function)->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    marvkao::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    if (reporter.HasAny()) {
        std::FILE* out = reporter.RatioStream();
        std::fprintf(out, "\nRatios of the mean CIEDE2000 (lower is better):\n");
        PrintQualityRatio(out, "fs", "srgb-fs", 0.9);
        PrintQualityRatio(out, "none", "srgb-none", 1.0);
        std::fprintf(out, "\nRatios of the CPU times:\n");
        reporter.PrintRatio("ConvertJpeg12Mp", "QtDecodeAndScaleJpeg12Mp", 1.0);
        reporter.PrintRatio("SliderChange", "CopyFace");
    }
    return 0;
}
