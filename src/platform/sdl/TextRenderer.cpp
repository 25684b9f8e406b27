#include "platform/sdl/TextRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace platform::sdl {
namespace {

int wrappedAlign(engine::TextAlign align) {
  switch (align) {
    case engine::TextAlign::Left:
      return TTF_WRAPPED_ALIGN_LEFT;
    case engine::TextAlign::Right:
      return TTF_WRAPPED_ALIGN_RIGHT;
    case engine::TextAlign::Center:
      break;
  }
  return TTF_WRAPPED_ALIGN_CENTER;
}

// SDL2_ttf's blended glyphs are the text's colour (white) in every pixel and differ only in alpha,
// so the alpha alone is kept: a byte a pixel, rows packed tight over the front of the surface's
// own pixels (each write lands behind the pixel it reads). False for a surface of another layout.
bool packCoverage(SDL_Surface& glyphs) {
  const SDL_PixelFormat& format = *glyphs.format;
  if (format.BytesPerPixel != 4 || format.Amask == 0) return false;
  auto* const bytes = static_cast<unsigned char*>(glyphs.pixels);
  unsigned char* out = bytes;
  for (int y = 0; y < glyphs.h; ++y) {
    const unsigned char* row = bytes + static_cast<std::ptrdiff_t>(y) * glyphs.pitch;
    for (int x = 0; x < glyphs.w; ++x) {
      Uint32 pixel = 0;
      std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, sizeof pixel);
      *out++ = static_cast<unsigned char>((pixel & format.Amask) >> format.Ashift);
    }
  }
  return true;
}

}  // namespace

TextInk inkOf(std::span<const unsigned char> coverage, int width, int height) {
  TextInk ink{width, height, 0, 0};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] == 0)
        continue;
      ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x + 1),
             std::max(ink.bottom, y + 1)};
    }
  }
  if (ink.right == 0) return {};
  return {std::max(ink.left - 1, 0), std::max(ink.top - 1, 0), std::min(ink.right + 1, width),
          std::min(ink.bottom + 1, height)};
}

TextRenderer::TextRenderer(const std::filesystem::path& fontFile) {
  if (TTF_Init() != 0)
    throw std::runtime_error(std::string("TEXT: SDL2_ttf does not start: ") + TTF_GetError());
  font_ = TTF_OpenFont(fontFile.c_str(), fontSize_);
  if (font_) return;
  const std::string error = TTF_GetError();
  TTF_Quit();
  throw std::runtime_error("TEXT: cannot open the font " + fontFile.string() + ": " + error);
}

TextRenderer::~TextRenderer() {
  for (auto& [key, entry] : cache_) glDeleteTextures(1, &entry.texture.id);
  TTF_CloseFont(font_);
  TTF_Quit();
}

// One face for every size: a face per size kept its own glyph cache, and the larger-text search
// goes through a dozen sizes for a single label.
TTF_Font* TextRenderer::font(int pixelSize) {
  if (pixelSize == fontSize_) return font_;
  if (TTF_SetFontSize(font_, pixelSize) != 0) {
    fontSize_ = 0;  // the face's size is unknown now: set it again next time
    return nullptr;
  }
  fontSize_ = pixelSize;
  return font_;
}

TextTexture TextRenderer::render(const KeyView& key) {
  TTF_Font* face = font(key.size);
  if (!face) return {};
  const std::string copy(key.text);  // SDL2_ttf wants it terminated
  TTF_SetFontWrappedAlign(face, key.align);
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended_Wrapped(face, copy.c_str(), SDL_Color{255, 255, 255, 255},
                                                       static_cast<Uint32>(key.wrap));
  if (!glyphs) return {};
  const TextInk ink = packCoverage(*glyphs)
                          ? inkOf({static_cast<const unsigned char*>(glyphs->pixels),
                                   static_cast<std::size_t>(glyphs->w) * static_cast<std::size_t>(glyphs->h)},
                                  glyphs->w, glyphs->h)
                          : TextInk{};
  if (ink.right == 0) {  // another layout, or no glyph shows: nothing to draw
    SDL_FreeSurface(glyphs);
    return {};
  }
  TextTexture out{0, glyphs->w, glyphs->h, ink};
  glGenTextures(1, &out.id);
  glBindTexture(GL_TEXTURE_2D, out.id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, glyphs->w, glyphs->h, 0, GL_RED, GL_UNSIGNED_BYTE, glyphs->pixels);
  SDL_FreeSurface(glyphs);
  return out;
}

const TextTexture* TextRenderer::texture(std::string_view text, int pixelSize, int wrapWidth,
                                         engine::TextAlign align) {
  if (text.empty() || pixelSize <= 0) return nullptr;
  // A wrap width of 0 would tell SDL2_ttf to break only at newlines, hence the minimum of 1.
  const KeyView key{pixelSize, std::max(wrapWidth, 1), wrappedAlign(align), text};
  auto it = cache_.find(key);
  if (it == cache_.end()) {
    // The lookup borrows the caller's text; only a miss copies it, since the stored key must
    // outlive the call.
    it = cache_.emplace(Key{key.size, key.wrap, key.align, std::string(text)}, Entry{render(key)}).first;
  }
  it->second.used = true;
  return it->second.texture.id ? &it->second.texture : nullptr;
}

int TextRenderer::lineCount(std::string_view text, int pixelSize, int wrapWidth) {
  TTF_Font* face = font(pixelSize);
  if (!face) return 0;
  // Asked of SDL2_ttf's own wrapping, which breaks long words and spaces in ways of its own.
  const std::string terminated(text);
  SDL_Surface* glyphs = TTF_RenderUTF8_Solid_Wrapped(face, terminated.c_str(), SDL_Color{255, 255, 255, 255},
                                                     static_cast<Uint32>(wrapWidth));
  if (!glyphs) return 0;
  const int lines = glyphs->h / std::max(TTF_FontLineSkip(face), 1);
  SDL_FreeSurface(glyphs);
  return lines;
}

const SetText& TextRenderer::fitted(std::string_view text, int base, int largest, int boxWidth,
                                    int boxHeight) {
  const FitKeyView key{base, largest, boxWidth, boxHeight, text};
  auto it = fitted_.find(key);
  if (it == fitted_.end()) {
    it = fitted_
             .emplace(FitKey{base, largest, boxWidth, boxHeight, std::string(text)},
                      Fitted{fitText(*this, text, base, largest, boxWidth, boxHeight)})
             .first;
  }
  it->second.used = true;
  return it->second.set;
}

int TextRenderer::lineWidth(std::string_view line, int pixelSize) {
  TTF_Font* face = font(pixelSize);
  if (!face || line.empty()) return 0;
  const std::string terminated(line);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face, terminated.c_str(), &w, &h) != 0) return 0;
  return w;
}

int TextRenderer::lineSkip(int pixelSize) {
  TTF_Font* face = font(pixelSize);
  return face ? TTF_FontLineSkip(face) : 0;
}

// Finds the largest size that needs no more lines than pixelSize does. Text taking 2 lines at 20
// with a largest of 30 is tried at 30, 29 and so on, stopping at the first size that fits 2 lines,
// or at 20.
int TextRenderer::grownSize(std::string_view text, int pixelSize, int largest, int wrapWidth) {
  if (largest <= pixelSize || text.empty()) return pixelSize;
  // The alignment slot of the key holds largest here, which works because grown_ is separate from
  // cache_.
  const KeyView key{pixelSize, wrapWidth, largest, text};
  auto it = grown_.find(key);
  if (it == grown_.end()) {
    const int lines = lineCount(text, pixelSize, wrapWidth);
    int size = largest;
    while (size > pixelSize && lineCount(text, size, wrapWidth) > lines) --size;
    it = grown_.emplace(Key{pixelSize, wrapWidth, largest, std::string(text)}, Grown{size}).first;
  }
  it->second.used = true;
  return it->second.size;
}

void TextRenderer::endFrame() {
  for (auto it = fitted_.begin(); it != fitted_.end();) {
    it = std::exchange(it->second.used, false) ? std::next(it) : fitted_.erase(it);
  }
  for (auto it = grown_.begin(); it != grown_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      it = grown_.erase(it);
    }
  }
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.used) {
      it->second.used = false;
      ++it;
    } else {
      glDeleteTextures(1, &it->second.texture.id);
      it = cache_.erase(it);
    }
  }
}

}  // namespace platform::sdl
