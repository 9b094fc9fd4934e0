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

void Texture::Unpack(ByteView packed)
{
    BinaryReader reader(packed);
    SetSampling({.repeat = reader.ReadByte() != 0, .mipmaps = reader.ReadByte() != 0});
    EditPixels() = Image::Decode(reader.ReadBytes(reader.Remaining()));
}

Image& Texture::EditPixels()
{
    device.outdated = true;
    return image;
}

void Texture::SetSampling(Sampling value)
{
    sampling = value;
    device.outdated = true;
}

} // namespace engine
