#pragma once
// User-interface widgets. A widget's place is its object's local position, in reference pixels
// relative to its parent widget (a Canvas at the screen's centre for the top level), and its
// size; screenRect() gives the rectangle the window draws and hit-tests, in the reference frame of
// the current screen (ui/Screen.h) with the layout rules of ui/Layout.h applied.

#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace engine {

struct Rect {
  float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;  // top-left origin, y down
  bool contains(float px, float py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
};

struct ScreenScale {
  float x = 1.0f, y = 1.0f;
};

// The root of a screen's widgets: maps reference pixels onto the screen.
class GameObject;

class Canvas : public Behaviour {
  SLAPDUEL_BEHAVIOUR(Canvas)
 public:
  static constexpr float kReferenceWidth = 1920.0f;
  static constexpr float kReferenceHeight = 1080.0f;
  int sortingOrder = 0;  // higher draws on top
};

class Widget : public Behaviour {
 public:
  float width = 100.0f;
  float height = 100.0f;
  bool raycastTarget = true;  // takes pointer presses

  // In reference pixels of the screen's frame, with y growing downwards. A control (and a picture
  // on its object) is never smaller than a fingertip there.
  Rect screenRect() const;
  // What its own and its parents' scales make of its size in screenRect(), never negative.
  ScreenScale screenScale() const;
};

enum class TextAlign { Left, Center, Right };
// Body text in the plain face; titles in the display face, which has more character.
enum class TextFace { Body, Display };

class Text : public Widget {
  SLAPDUEL_BEHAVIOUR(Text)
 public:
  std::string text;
  Color color = Color::white();
  int fontSize = 40;
  TextAlign align = TextAlign::Center;
  TextFace face = TextFace::Body;
};

// Radial sweeps clockwise from the top within the ellipse the widget holds: at 1 it is a disc.
enum class FillMethod { None, Horizontal, Radial };

class Image : public Widget {
  SLAPDUEL_BEHAVIOUR(Image)
 public:
  std::string sprite;  // a picture name; empty draws a plain rectangle
  Color color = Color::white();
  FillMethod fill = FillMethod::None;
  float fillAmount = 1.0f;
};

class Slider : public Widget {
  SLAPDUEL_BEHAVIOUR(Slider)
 public:
  float value() const { return value_; }
  // Clamped to the range; fires onValueChanged when the value changes.
  void setValue(float value);
  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  void setMaxValue(float max);
  void setMinValue(float min);
  bool interactable = true;
  Color fillColor = Color::white();

  std::vector<BoundCall> onValueChanged;

 private:
  float value_ = 0.0f;
  float min_ = 0.0f;
  float max_ = 1.0f;
};

class Button : public Widget {
  SLAPDUEL_BEHAVIOUR(Button)
 public:
  bool interactable = true;
  std::vector<BoundCall> onClick;
  // A tap: the bound operations run when the button is interactable and active.
  void click();
};

// Press and release on a widget, bound to operations (the aim control).
class PointerEvents : public Widget {
  SLAPDUEL_BEHAVIOUR(PointerEvents)
 public:
  std::vector<BoundCall> onPointerDown;
  std::vector<BoundCall> onPointerUp;
  bool spaceBar = false;  // a keyboard's space bar holds it as a finger would
  void press();
  void release();
};

// Anything a finger presses or drags: a button, a press pad, a slider that takes input.
bool isTouchControl(const Widget& widget);
bool carriesControl(const GameObject& object);

}  // namespace engine
