#include "engine/Reflection.h"

#include <cmath>

namespace engine {

const FieldInfo* TypeInfo::field(std::string_view fieldName) const {
  for (const auto& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

const OperationInfo* TypeInfo::operation(std::string_view operationName) const {
  for (const auto& op : operations) {
    if (op.name == operationName) return &op;
  }
  return nullptr;
}

bool TypeInfo::gives(const Behaviour& behaviour, int part) const {
  return part == kEveryScene || parts[static_cast<std::size_t>(part)].given(behaviour);
}

const PartInfo* TypeInfo::missingPart(const OperationInfo& op, const Behaviour& behaviour) const {
  return gives(behaviour, op.part) ? nullptr : &parts[static_cast<std::size_t>(op.part)];
}

std::optional<Value> coerce(const Value& value, ArgKind kind) {
  switch (kind) {
    case ArgKind::None:
      // An operation without an argument accepts whatever it is given and drops it.
      return Value{};
    case ArgKind::Int:
      if (auto* i = std::get_if<int>(&value)) return Value{*i};
      return std::nullopt;
    case ArgKind::Float:
      if (auto* f = std::get_if<float>(&value)) return Value{*f};
      // The one conversion between kinds: int 2 becomes 2.0f. The reverse is refused, so 2.0f for
      // an Int gives nullopt.
      if (auto* i = std::get_if<int>(&value)) return Value{static_cast<float>(*i)};
      return std::nullopt;
    case ArgKind::Bool:
      if (auto* b = std::get_if<bool>(&value)) return Value{*b};
      return std::nullopt;
    case ArgKind::Text:
      if (auto* s = std::get_if<std::string>(&value)) return Value{*s};
      return std::nullopt;
    case ArgKind::Object:
      if (auto* o = std::get_if<GameObject*>(&value)) return Value{*o};
      return std::nullopt;
  }
  return std::nullopt;
}

TypeRegistry& TypeRegistry::instance() {
  static TypeRegistry registry;
  return registry;
}

const TypeInfo* TypeRegistry::find(std::string_view typeName) const {
  auto it = types_.find(typeName);
  return it == types_.end() ? nullptr : it->second.get();
}

const TypeInfo& TypeRegistry::of(const Behaviour& behaviour) const {
  if (const TypeInfo* info = find(behaviour.typeName())) return *info;
  throw ReflectionError("REFLECT: behaviour class " + std::string(behaviour.typeName()) +
                        " is not registered");
}

std::vector<const TypeInfo*> TypeRegistry::all() const {
  std::vector<const TypeInfo*> out;
  for (const auto& [name, type] : types_) out.push_back(type.get());
  return out;
}

BoundCall::BoundCall(Behaviour& target, std::string_view operation, const Value& argument)
    : target_(&target), type_(&TypeRegistry::instance().of(target)), operation_(type_->operation(operation)) {
  if (!operation_) {
    throw ReflectionError("REFLECT: " + std::string(target.typeName()) + " has no operation " +
                          std::string(operation));
  }
  auto coerced = coerce(argument, operation_->arg);
  if (!coerced) {
    throw ReflectionError("REFLECT: " + std::string(target.typeName()) + "." + std::string(operation) +
                          " cannot take the bound argument");
  }
  argument_ = std::move(*coerced);
}

void BoundCall::operator()() const {
  if (type_->missingPart(*operation_, *target_)) return;
  operation_->invoke(*target_, argument_);
}

}  // namespace engine
