#include "yuvconverter.h"

#include <opencv2/core/hal/intrin.hpp>

namespace {
// BT.601 luma weights.
constexpr double Kr = 0.299;
constexpr double Kb = 0.114;
constexpr double Kg = 1 - Kr - Kb;
// Limited range: 219 levels of luma, 224 of chroma, out of 255.
constexpr double LumaScale = 219.0 / 255;
constexpr double ChromaScale = 224.0 / 255;

constexpr int fixed16(double value)
{
    return int(value * 65536 + (value < 0 ? -0.5 : 0.5));
}

// Luma: each channel shifted into a 16-bit lane's high byte and multiplied
// by a 16-bit fraction, keeping the product's high half: Y' in 1/256 steps.
constexpr int LumaR = fixed16(Kr * LumaScale);
constexpr int LumaG = fixed16(Kg * LumaScale);
constexpr int LumaB = fixed16(Kb * LumaScale);
constexpr int LumaOffset = 16 * 256 + 128; // black level, and rounding

// Chroma from the sum of a 2 × 2 block (at most 1020) shifted left by 5,
// times a signed 16-bit fraction: the block's average chroma in 1/128 steps.
constexpr int BlockShift = 5;
constexpr int CbR = fixed16(-Kr / (2 * (1 - Kb)) * ChromaScale);
constexpr int CbG = fixed16(-Kg / (2 * (1 - Kb)) * ChromaScale);
constexpr int CbB = fixed16(0.5 * ChromaScale);
constexpr int CrR = fixed16(0.5 * ChromaScale);
constexpr int CrG = fixed16(-Kg / (2 * (1 - Kr)) * ChromaScale);
constexpr int CrB = fixed16(-Kb / (2 * (1 - Kr)) * ChromaScale);
constexpr int ChromaOffset = 128 * 128 + 64;

static_assert(CbB < 32768 && CrR < 32768, "chroma weights fit signed 16 bits");
static_assert(255 * (LumaR + LumaG + LumaB) / 256 + LumaOffset < 65536, "luma sums fit 16 bits");

inline int lumaOf(int r, int g, int b)
{
    return (((r << 8) * LumaR >> 16) + ((g << 8) * LumaG >> 16) + ((b << 8) * LumaB >> 16)
            + LumaOffset)
           >> 8;
}

inline uchar chromaOf(int r, int g, int b, int wr, int wg, int wb)
{
    // Right shifts of negative products round down, as the vector code's.
    const int value = (((r << BlockShift) * wr) >> 16) + (((g << BlockShift) * wg) >> 16)
                      + (((b << BlockShift) * wb) >> 16) + ChromaOffset;
    return cv::saturate_cast<uchar>(value >> 7);
}

#if CV_SIMD
inline cv::v_uint8 lumaOf(const cv::v_uint8 &r, const cv::v_uint8 &g, const cv::v_uint8 &b)
{
    using namespace cv;
    // Zipping with zero puts each channel value into a lane's high byte.
    const v_uint8 zero = vx_setzero_u8();
    v_uint8 rLow, rHigh, gLow, gHigh, bLow, bHigh;
    v_zip(zero, r, rLow, rHigh);
    v_zip(zero, g, gLow, gHigh);
    v_zip(zero, b, bLow, bHigh);
    const v_uint16 wr = vx_setall_u16(LumaR);
    const v_uint16 wg = vx_setall_u16(LumaG);
    const v_uint16 wb = vx_setall_u16(LumaB);
    const v_uint16 offset = vx_setall_u16(LumaOffset);
    const v_uint16 low = v_mul_hi(v_reinterpret_as_u16(rLow), wr)
                         + v_mul_hi(v_reinterpret_as_u16(gLow), wg)
                         + v_mul_hi(v_reinterpret_as_u16(bLow), wb) + offset;
    const v_uint16 high = v_mul_hi(v_reinterpret_as_u16(rHigh), wr)
                          + v_mul_hi(v_reinterpret_as_u16(gHigh), wg)
                          + v_mul_hi(v_reinterpret_as_u16(bHigh), wb) + offset;
    return v_pack(low >> 8, high >> 8);
}

// Sums of horizontal pairs of two rows: one lane per 2 × 2 block, shifted.
inline cv::v_int16 blockSums(const cv::v_uint8 &top, const cv::v_uint8 &bottom)
{
    using namespace cv;
    const v_uint16 lowByte = vx_setall_u16(0xff);
    const v_uint16 t = v_reinterpret_as_u16(top);
    const v_uint16 b = v_reinterpret_as_u16(bottom);
    return v_reinterpret_as_s16(((t & lowByte) + (t >> 8) + (b & lowByte) + (b >> 8))
                                << BlockShift);
}

inline cv::v_int16 chromaOf(const cv::v_int16 &r, const cv::v_int16 &g, const cv::v_int16 &b,
                            int wr, int wg, int wb)
{
    using namespace cv;
    const v_int16 sum = v_mul_hi(r, vx_setall_s16(short(wr))) + v_mul_hi(g, vx_setall_s16(short(wg)))
                        + v_mul_hi(b, vx_setall_s16(short(wb))) + vx_setall_s16(ChromaOffset);
    return sum >> 7;
}

// Converts the pixels [0, end) of one pair of rows, `end` a multiple of
// twice the vector width.
void convertRowsVector(const uchar *top, const uchar *bottom, uchar *y0, uchar *y1, uchar *u,
                       uchar *v, int end)
{
    using namespace cv;
    const int lanes = v_uint8::nlanes;
    for (int x = 0; x < end; x += 2 * lanes) {
        v_uint8 b0, g0, r0, b1, g1, r1, b2, g2, r2, b3, g3, r3;
        // 0 and 1: the top row's two halves; 2 and 3: the bottom row's.
        v_load_deinterleave(top + 3 * x, b0, g0, r0);
        v_load_deinterleave(top + 3 * (x + lanes), b1, g1, r1);
        v_load_deinterleave(bottom + 3 * x, b2, g2, r2);
        v_load_deinterleave(bottom + 3 * (x + lanes), b3, g3, r3);
        v_store(y0 + x, lumaOf(r0, g0, b0));
        v_store(y0 + x + lanes, lumaOf(r1, g1, b1));
        v_store(y1 + x, lumaOf(r2, g2, b2));
        v_store(y1 + x + lanes, lumaOf(r3, g3, b3));
        const v_int16 rLow = blockSums(r0, r2), gLow = blockSums(g0, g2), bLow = blockSums(b0, b2);
        const v_int16 rHigh = blockSums(r1, r3), gHigh = blockSums(g1, g3),
                      bHigh = blockSums(b1, b3);
        v_store(u + x / 2, v_pack_u(chromaOf(rLow, gLow, bLow, CbR, CbG, CbB),
                                    chromaOf(rHigh, gHigh, bHigh, CbR, CbG, CbB)));
        v_store(v + x / 2, v_pack_u(chromaOf(rLow, gLow, bLow, CrR, CrG, CrB),
                                    chromaOf(rHigh, gHigh, bHigh, CrR, CrG, CrB)));
    }
}
#endif

void convertRowPair(const cv::Mat &bgr, int pair, const YuvConverter::Planes &out)
{
    const uchar *top = bgr.ptr<uchar>(2 * pair);
    const uchar *bottom = bgr.ptr<uchar>(2 * pair + 1);
    uchar *y0 = out.y + size_t(2 * pair) * size_t(out.yStride);
    uchar *y1 = y0 + out.yStride;
    uchar *u = out.u + size_t(pair) * size_t(out.chromaStride);
    uchar *v = out.v + size_t(pair) * size_t(out.chromaStride);
    int x = 0;
#if CV_SIMD
    const int step = 2 * cv::v_uint8::nlanes;
    const int end = bgr.cols / step * step;
    convertRowsVector(top, bottom, y0, y1, u, v, end);
    x = end;
#endif
    for (; x + 1 < bgr.cols; x += 2) {
        uchar y[4];
        YuvConverter::convertBlock(top + 3 * x, top + 3 * x + 3, bottom + 3 * x,
                                   bottom + 3 * x + 3, y, u + x / 2, v + x / 2);
        y0[x] = y[0];
        y0[x + 1] = y[1];
        y1[x] = y[2];
        y1[x + 1] = y[3];
    }
}
} // namespace

void YuvConverter::convertBlock(const uchar *topLeft, const uchar *topRight,
                                const uchar *bottomLeft, const uchar *bottomRight, uchar y[4],
                                uchar *cb, uchar *cr)
{
    const uchar *pixels[4] = {topLeft, topRight, bottomLeft, bottomRight};
    int r = 0, g = 0, b = 0;
    for (int i = 0; i < 4; ++i) {
        y[i] = uchar(lumaOf(pixels[i][2], pixels[i][1], pixels[i][0]));
        b += pixels[i][0];
        g += pixels[i][1];
        r += pixels[i][2];
    }
    *cb = chromaOf(r, g, b, CbR, CbG, CbB);
    *cr = chromaOf(r, g, b, CrR, CrG, CrB);
}

void YuvConverter::bgrToI420(const cv::Mat &bgr, const Planes &planes)
{
    CV_Assert(bgr.type() == CV_8UC3 && bgr.cols % 2 == 0 && bgr.rows % 2 == 0);
    const int pairs = bgr.rows / 2;
    // Stripes of some 64 k pixels, as OpenCV's own conversions take.
    const double stripes = double(pairs) * bgr.cols / (1 << 15);
    cv::parallel_for_(
        cv::Range(0, pairs),
        [&](const cv::Range &range) {
            for (int pair = range.start; pair < range.end; ++pair)
                convertRowPair(bgr, pair, planes);
        },
        stripes);
}
