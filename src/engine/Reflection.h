#pragma once
// Behaviours register their public fields and operations under their exact names. Buttons,
// pointer events, slider changes, animation events, tween completions and the scenario runner
// all reach the game through this one registry.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// An operation's argument: none, or one of the kinds a binding or a script line can carry.
using Value = std::variant<std::monostate, int, float, bool, std::string, GameObject*>;

// Where a reflected field lives, so a caller can read or write it in place. Component fields
// (widgets, transforms, clip players) are read-only: the scene wires them.
using FieldAccess = std::variant<int*, float*, bool*, std::string*, Vec3*, GameObject**, Component*>;

enum class FieldKind { Int, Float, Bool, Text, Vector, Object, Component };

// Where a field or an operation belongs to no part of its behaviour: every scene gives it.
constexpr int kEveryScene = -1;

struct FieldInfo {
  std::string name;
  FieldKind kind = FieldKind::Int;
  std::function<FieldAccess(Behaviour&)> access;  // unset for a list
  bool optional = false;                          // a reference some scene leaves empty on purpose
  bool readOnly = false;                          // the behaviour's own state: read, never set from outside
  // The declared class of a component field (or of a list's entries) where it names itself: a
  // behaviour class name, or "Transform"; empty for any other field.
  std::string_view componentClass;
  // A list field (a std::vector of one of the kinds): each entry as `access` would give it, in
  // order; `kind` is the entries' kind.
  std::function<std::vector<FieldAccess>(Behaviour&)> entries;
  int part = kEveryScene;  // the index of its part in TypeInfo::parts

  bool isList() const { return static_cast<bool>(entries); }
};

// Object and component fields are references: the scene check wants them set.
constexpr bool isReference(FieldKind kind) {
  return kind == FieldKind::Object || kind == FieldKind::Component;
}

enum class ArgKind { None, Int, Float, Bool, Text, Object };

struct OperationInfo {
  std::string name;
  ArgKind arg = ArgKind::None;
  std::function<void(Behaviour&, const Value&)> invoke;
  int part = kEveryScene;  // the part it needs
};

// A part of a behaviour that only some scenes give it (the duel's screen and dialogs, the
// stage's car controls). The scene check wants its references set only where it is given, and an
// operation that needs it is refused where it is not: a binding does nothing (game operations
// report nothing), the scenario runner names the line.
struct PartInfo {
  std::string name;  // as a message names it: "the stage's car controls"
  std::function<bool(const Behaviour&)> given;
};

// A behaviour's own check of a built scene: empty when all is well, else what is wrong, starting
// with the field it concerns ("speed must be above 0, is 0").
using SceneFaultCheck = std::function<std::string(const Behaviour&)>;

struct TypeInfo {
  std::string name;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<SceneFaultCheck> checks;
  std::vector<PartInfo> parts;

  const FieldInfo* field(std::string_view fieldName) const;
  const OperationInfo* operation(std::string_view operationName) const;
  // Whether the behaviour's scene gave it that part (kEveryScene: always).
  bool gives(const Behaviour& behaviour, int part) const;
  // The part an operation needs that the behaviour's scene did not give it; nullptr when none.
  const PartInfo* missingPart(const OperationInfo& operation, const Behaviour& behaviour) const;
};

class ReflectionError : public std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Converts a value to an operation's argument kind; nullopt when it cannot.
std::optional<Value> coerce(const Value& value, ArgKind kind);

template <class M>
inline constexpr bool isVector = false;
template <class E>
inline constexpr bool isVector<std::vector<E>> = true;

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class M>
  TypeBuilder& field(std::string name, M T::*member) {
    FieldInfo& info = info_.fields.emplace_back();
    info.name = std::move(name);
    info.part = part_;
    if constexpr (isVector<M>) {
      using Entry = typename M::value_type;
      info.kind = fieldKind<Entry>();
      info.componentClass = declaredClass<Entry>();
      info.entries = [member](Behaviour& b) {
        std::vector<FieldAccess> out;
        for (Entry& entry : static_cast<T&>(b).*member) out.push_back(accessOf(entry));
        return out;
      };
    } else {
      info.kind = fieldKind<M>();
      info.componentClass = declaredClass<M>();
      info.access = [member](Behaviour& b) { return accessOf(static_cast<T&>(b).*member); };
    }
    return *this;
  }

  // The reference field described just before may stay empty: `.field("x", &T::x).optional()`.
  TypeBuilder& optional() {
    if (info_.fields.empty() || !isReference(info_.fields.back().kind)) {
      throw ReflectionError("REFLECT: " + info_.name + ": only a reference field can be optional");
    }
    info_.fields.back().optional = true;
    return *this;
  }

  // The field described just before is the behaviour's own state, private or not, that a script
  // may read but never set: `.field("page", &T::page).readOnly()` (describe() sees private members).
  // No scene wires such a field, so an empty reference there is no scene fault.
  TypeBuilder& readOnly() {
    if (info_.fields.empty())
      throw ReflectionError("REFLECT: " + info_.name + ": readOnly() follows a field");
    FieldInfo& field = info_.fields.back();
    field.readOnly = true;
    field.optional = isReference(field.kind);
    return *this;
  }

  // A fault the scene builder can make that no single field shows (a list too short, a speed
  // that never arrives); `fn(const T&)` returns what is wrong, or an empty text.
  // Inside a part (below), the check runs only where the part is given.
  template <class F>
  TypeBuilder& check(F fn) {
    std::function<bool(const Behaviour&)> given;
    if (part_ != kEveryScene) given = info_.parts[static_cast<std::size_t>(part_)].given;
    info_.checks.push_back([fn, given](const Behaviour& b) -> std::string {
      return !given || given(b) ? fn(static_cast<const T&>(b)) : std::string();
    });
    return *this;
  }

  TypeBuilder& operation(std::string name, void (T::*fn)()) {
    info_.operations.push_back({std::move(name), ArgKind::None,
                                [fn](Behaviour& b, const Value&) { (static_cast<T&>(b).*fn)(); }, part_});
    return *this;
  }

  template <class A>
  TypeBuilder& operation(std::string name, void (T::*fn)(A)) {
    using Arg = std::remove_cvref_t<A>;
    info_.operations.push_back(
        {std::move(name), argKind<Arg>(),
         [fn](Behaviour& b, const Value& v) { (static_cast<T&>(b).*fn)(std::get<Arg>(v)); }, part_});
    return *this;
  }

  // The fields, operations and checks that `describe()` adds make up a part of the behaviour that
  // only some scenes give it; `given(const T&)` tells whether the behaviour's scene did.
  template <class G, class D>
  TypeBuilder& part(std::string name, G given, D describe) {
    if (part_ != kEveryScene) throw ReflectionError("REFLECT: " + info_.name + ": a part holds no part");
    info_.parts.push_back(
        {std::move(name), [given](const Behaviour& b) { return given(static_cast<const T&>(b)); }});
    part_ = static_cast<int>(info_.parts.size()) - 1;
    describe();
    part_ = kEveryScene;
    return *this;
  }

 private:
  template <class M>
  static FieldAccess accessOf(M& value) {
    if constexpr (std::is_pointer_v<M> && std::is_base_of_v<Component, std::remove_pointer_t<M>>) {
      return static_cast<Component*>(value);
    } else {
      return &value;
    }
  }

  template <class M>
  static constexpr std::string_view declaredClass() {
    if constexpr (std::is_pointer_v<M>) {
      using C = std::remove_pointer_t<M>;
      if constexpr (std::is_same_v<C, Transform>) {
        return "Transform";
      } else if constexpr (requires { C::kTypeName; }) {
        return C::kTypeName;
      }
    }
    return {};
  }

  template <class M>
  static constexpr FieldKind fieldKind() {
    if constexpr (std::is_same_v<M, int>)
      return FieldKind::Int;
    else if constexpr (std::is_same_v<M, float>)
      return FieldKind::Float;
    else if constexpr (std::is_same_v<M, bool>)
      return FieldKind::Bool;
    else if constexpr (std::is_same_v<M, std::string>)
      return FieldKind::Text;
    else if constexpr (std::is_same_v<M, Vec3>)
      return FieldKind::Vector;
    else if constexpr (std::is_same_v<M, GameObject*>)
      return FieldKind::Object;
    else {
      static_assert(std::is_pointer_v<M> && std::is_base_of_v<Component, std::remove_pointer_t<M>>,
                    "unsupported field type");
      return FieldKind::Component;
    }
  }

  template <class Arg>
  static constexpr ArgKind argKind() {
    if constexpr (std::is_same_v<Arg, int>)
      return ArgKind::Int;
    else if constexpr (std::is_same_v<Arg, float>)
      return ArgKind::Float;
    else if constexpr (std::is_same_v<Arg, bool>)
      return ArgKind::Bool;
    else if constexpr (std::is_same_v<Arg, std::string>)
      return ArgKind::Text;
    else {
      static_assert(std::is_same_v<Arg, GameObject*>, "unsupported operation argument");
      return ArgKind::Object;
    }
  }
  TypeInfo& info_;
  int part_ = kEveryScene;  // the part being described
};

class TypeRegistry {
 public:
  static TypeRegistry& instance();

  // T names itself with SLAPDUEL_BEHAVIOUR and describes itself in `static void describe(TypeBuilder<T>&)`.
  template <class T>
  void add() {
    if (find(T::kTypeName)) return;
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(T::kTypeName);
    TypeBuilder<T> builder(*info);
    T::describe(builder);
    types_.emplace(info->name, std::move(info));
  }

  const TypeInfo* find(std::string_view typeName) const;
  const TypeInfo& of(const Behaviour& behaviour) const;  // throws for an unregistered class
  std::vector<const TypeInfo*> all() const;              // by name

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

// A call bound in the scene: a button's click, a slider's change, a pointer event, a tween's end.
// Resolved when it is bound, so a misspelt operation fails at scene build, not at the first tap.
class BoundCall {
 public:
  BoundCall(Behaviour& target, std::string_view operation, const Value& argument = {});
  void operator()() const;
  Behaviour& target() const { return *target_; }
  const std::string& operationName() const { return operation_->name; }

 private:
  Behaviour* target_;
  const TypeInfo* type_;
  const OperationInfo* operation_;
  Value argument_;
};

}  // namespace engine
