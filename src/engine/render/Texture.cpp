/*
 * Keeps a picture either packed, with pixels that come and go, or as plain pixels that it owns.
 * Pixels decodes on demand and ReleasePixels lets go again; EditPixels ends the packed state,
 * since the file would no longer match. Whatever changes the pixels or the sampling marks the
 * device's copy as outdated.
 */
#include "engine/render/Texture.h"

#include "engine/io/Binary.h"

namespace engine
{

Texture::Texture(Image image) : image(std::move(image)) {}

Bytes Texture::Pack(const Image& image, Sampling sampling)
{
    BinaryWriter writer;
    writer.WriteByte(sampling.repeat);
    writer.WriteByte(sampling.mipmaps);
    writer.WriteBytes(image.EncodePng());
    return writer.TakeBuffer();
}

void Texture::Unpack(ByteView packed, PackedBytes::Reader rereader)
{
    BinaryReader reader(packed);
    // Braces evaluate from left to right, so the two bytes are read in the order in which Pack
    // wrote them.
    SetSampling({.repeat = reader.ReadByte() != 0, .mipmaps = reader.ReadByte() != 0});
    const ByteView file = reader.ReadBytes(reader.Remaining());
    // Decoded only when the device copies it, and let go straight after, so that pictures loaded together are never
    // all decoded at once.
    const Image::Size size = Image::ReadSize(file);
    // An empty image is the sign for Pixels to decode, so the old one has to go.
    image = Image();
    // The reader answers the whole packed form, so it needs the offset of the PNG, past the
    // sampling bytes.
    picture = rereader ? PackedBytes(std::move(rereader), packed.size() - file.size()) : PackedBytes(file);
    pictureWidth = size.width;
    pictureHeight = size.height;
    device.outdated = true;
}

const Image& Texture::Pixels() const
{
    if (!picture.Empty() && image.Width() == 0 && pictureWidth > 0)
        picture.Use([this](ByteView file) { image = Image::Decode(file); });
    return image;
}

Image& Texture::EditPixels()
{
    // Decodes first, because the next line drops the file.
    Pixels();
    picture.Clear();
    device.outdated = true;
    return image;
}

void Texture::ReleasePixels() const
{
    if (!picture.Empty())
        image = Image();
}

void Texture::SetSampling(Sampling value)
{
    sampling = value;
    device.outdated = true;
}

} // namespace engine
