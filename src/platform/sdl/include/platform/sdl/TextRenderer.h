#pragma once
// Text as GL textures through SDL2_ttf: the glyphs' coverage alone, a byte a pixel (GL_R8), tinted
// when drawn. A texture is kept per text and pixel size while it is drawn every frame, and dropped
// once it is not.

#include <GLES3/gl3.h>

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/ui/Widget.h"
#include "platform/sdl/TextFit.h"

struct _TTF_Font;

namespace platform::sdl {

// The texels with any coverage, and one to spare round them for a scaled text's filtering;
// right and bottom are one past the last.
struct TextInk {
  int left = 0, top = 0, right = 0, bottom = 0;
};

struct TextTexture {
  GLuint id = 0;
  int width = 0;  // pixels
  int height = 0;
  TextInk ink;
};

// The ink of `coverage`, `width` x `height` bytes row by row; all zero where no byte is.
TextInk inkOf(std::span<const unsigned char> coverage, int width, int height);

class TextRenderer {
 public:
  static constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kDisplayFont = "/usr/share/fonts/opentype/cherrybomb/CherryBomb-Regular.otf";

  // Throws std::runtime_error "TEXT: ..." naming the font file when it cannot be opened.
  explicit TextRenderer(const std::filesystem::path& fontFile = kDefaultFont);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // Lines break at newlines and wherever they would grow wider than `wrapWidth` pixels, and are
  // lined up by `align`. nullptr for text that renders to nothing (or that SDL2_ttf rejects).
  const TextTexture* texture(std::string_view text, int pixelSize, int wrapWidth, engine::TextAlign align);
  // The size from `pixelSize` up to `largest` at which `text` still breaks into the lines it has
  // at `pixelSize` within `wrapWidth`: a label that fills its box stays in it, one with room
  // grows, and a wrapped text takes no more lines. Kept as the textures are.
  int grownSize(std::string_view text, int pixelSize, int largest, int wrapWidth);
  // The lines `text` breaks into at `pixelSize` within `wrapWidth`, as texture() breaks them.
  int lineCount(std::string_view text, int pixelSize, int wrapWidth);
  // fitText(), kept as the textures are.
  const SetText& fitted(std::string_view text, int base, int largest, int boxWidth, int boxHeight);
  // One line's width in pixels at `pixelSize`, as SDL2_ttf lays it; and the height of a line.
  int lineWidth(std::string_view line, int pixelSize);
  int lineSkip(int pixelSize);
  // Frees the textures nothing asked for since the last call.
  void endFrame();

 private:
  struct Key {
    int size, wrap, align;
    std::string text;
  };
  struct KeyView {
    int size, wrap, align;
    std::string_view text;
  };
  struct KeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tuple<int, int, int, std::string_view>(a.size, a.wrap, a.align, a.text) <
             std::tuple<int, int, int, std::string_view>(b.size, b.wrap, b.align, b.text);
    }
  };
  struct Entry {
    TextTexture texture;
    bool used = true;
  };
  struct FitKey {
    int base, largest, width, height;
    std::string text;
  };
  struct FitKeyView {
    int base, largest, width, height;
    std::string_view text;
  };
  struct FitKeyLess {
    using is_transparent = void;
    template <class A, class B>
    bool operator()(const A& a, const B& b) const {
      return std::tuple<int, int, int, int, std::string_view>(a.base, a.largest, a.width, a.height, a.text) <
             std::tuple<int, int, int, int, std::string_view>(b.base, b.largest, b.width, b.height, b.text);
    }
  };
  struct Fitted {
    SetText set;
    bool used = true;
  };
  struct Grown {
    int size = 0;
    bool used = true;
  };

  _TTF_Font* font(int pixelSize);
  TextTexture render(const KeyView& key);

  _TTF_Font* font_ = nullptr;
  int fontSize_ = 24;  // the size font_ is set to
  std::map<Key, Entry, KeyLess> cache_;
  std::map<Key, Grown, KeyLess> grown_;  // `align` holds the largest size
  std::map<FitKey, Fitted, FitKeyLess> fitted_;
};

}  // namespace platform::sdl
