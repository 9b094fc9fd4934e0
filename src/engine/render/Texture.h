#pragma once

#include "engine/core/Object.h"
#include "engine/io/PackedBytes.h"
#include "engine/render/DeviceCopy.h"
#include "engine/render/Image.h"

namespace engine
{

/// A picture that materials and widgets draw. Texture coordinate (0, 0) is its bottom left corner. One read from its
/// packed form decodes its pixels only when they are asked for, lets them go once the device holds them, and decodes
/// them again if they are asked for later. Read with a reader, it keeps not even the packed form in memory.
class Texture : public Asset
{
public:
    struct Sampling
    {
        bool repeat = false;
        bool mipmaps = false;
    };

    Texture() = default;
    explicit Texture(Image image);

    /// The packed form: the sampling, then a PNG file.
    static Bytes Pack(const Image& image, Sampling sampling);
    /// With a reader that answers the same bytes again, the texture keeps no copy of them.
    void Unpack(ByteView packed, PackedBytes::Reader reader = {});

    virtual int Width() const { return picture.Empty() ? image.Width() : pictureWidth; }
    virtual int Height() const { return picture.Empty() ? image.Height() : pictureHeight; }

    const Image& Pixels() const;
    /// The pixels, to be changed before the next draw. The texture keeps them from then on.
    Image& EditPixels();
    /// Frees the pixels of a packed texture, which the device has copied; the largest pictures are kept twice
    /// otherwise.
    void ReleasePixels() const;

    const Sampling& GetSampling() const { return sampling; }
    void SetSampling(Sampling value);

    DeviceSlot& Device() const { return device; }

private:
    mutable Image image;
    /// The packed file, while the pixels are as it gives them.
    PackedBytes picture;
    int pictureWidth = 0;
    int pictureHeight = 0;
    Sampling sampling;
    mutable DeviceSlot device;
};

/// A texture that a camera draws into. Its pixels exist only on the device.
class RenderTexture : public Texture
{
public:
    RenderTexture(int width, int height) : width(width), height(height) {}

    int Width() const override { return width; }
    int Height() const override { return height; }

private:
    int width;
    int height;
};

} // namespace engine
