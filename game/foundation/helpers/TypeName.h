#pragma once
// Readable class names for log lines and object names.
#include <string>
#include <typeinfo>

// "Toolbox::Surrogate"
std::string TypeName(const std::type_info& type);
// "Toolbox.Surrogate": namespaces joined by points, as object names show them.
std::string FullTypeName(const std::type_info& type);
