// Reads the pictures of an Ogg Theora file in order. Other streams in the file, such as sound, are passed over.
#pragma once

#include <memory>
#include <string>

namespace engine
{

class Image;

class VideoDecoder
{
public:
    // Throws FormatError when the file holds no Theora stream of a sensible size.
    explicit VideoDecoder(const std::string& file);
    ~VideoDecoder();

    int Width() const;
    int Height() const;
    double SecondsPerFrame() const;

    // False at the end of the file.
    bool NextFrame();
    // Writes the current frame into an image of the video's size.
    void CopyPicture(Image& image) const;

private:
    struct Streams;

    std::unique_ptr<Streams> streams;
};

} // namespace engine
