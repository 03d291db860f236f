#include "hosts/script/picture.h"

#include <png.h>

#include <memory>
#include <vector>

#include "hosts/vga/rasteriser.h"

namespace script {

std::string write_picture(const std::string& path, const pc::TextScreen& screen) {
    const auto raster = std::make_unique<vga::Raster>();
    vga::draw(*raster, screen, true);
    std::vector<png_byte> rgb;
    rgb.reserve(raster->pixels.size() * 3);
    for (const vga::Pixel pixel : raster->pixels) {
        rgb.push_back(static_cast<png_byte>(pixel >> 16));
        rgb.push_back(static_cast<png_byte>(pixel >> 8));
        rgb.push_back(static_cast<png_byte>(pixel));
    }
    png_image image = {};
    image.version = PNG_IMAGE_VERSION;
    image.width = vga::PICTURE_WIDTH;
    image.height = vga::PICTURE_HEIGHT;
    image.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0) return "";
    const std::string message = image.message[0] != 0 ? image.message : "cannot write the picture";
    png_image_free(&image);
    return message;
}

}  // namespace script
