#ifndef SCALEDTIFF_H
#define SCALEDTIFF_H

#include <QByteArray>
#include <QString>

class QImage;

// TIFF files that measuring programs open at the picture's scale.
//
// Both kinds are uncompressed 8-bit RGB in one strip, and store the scale
// as a resolution in pixels per centimetre (ResolutionUnit 3), which every
// TIFF reader understands, as a rational with up to five decimals.
// - For ImageJ the ImageDescription is an ImageJ header naming the unit
//   "um": ImageJ then turns the centimetre resolution into micrometres
//   ("unit=micron" it would leave in centimetres).
// - An OME-TIFF carries OME-XML in the ImageDescription, with
//   PhysicalSizeX and PhysicalSizeY in micrometres (the schema's default
//   unit), as Bio-Formats and tifffile read it.
// A picture without a scale (`pixelsPerMetre` 0) gets neither a
// resolution nor a unit: it opens in pixels.
namespace ScaledTiff {

// `pixelsPerMetre` of the object; `name` is the picture's, for the OME-XML.
QByteArray imageJ(const QImage &image, double pixelsPerMetre, QString *error = nullptr);
QByteArray ome(const QImage &image, double pixelsPerMetre, const QString &name, QString *error = nullptr);

// The ImageDescription of each kind.
QByteArray imageJDescription(double pixelsPerMetre);
QByteArray omeDescription(int width, int height, double pixelsPerMetre, const QString &name);

// The micrometres one pixel stands for at `pixelsPerMetre`.
double micrometresPerPixel(double pixelsPerMetre);

} // namespace ScaledTiff

#endif // SCALEDTIFF_H
