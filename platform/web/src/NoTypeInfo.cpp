// The web build has no RTTI and no exceptions, yet the C++ library's own objects (shared_ptr's
// control block, std::exception) carry type_info records, and those point at the ABI's
// type_info vtables, whose virtual functions are the dynamic_cast and catch machinery. Nothing
// in the page ever calls them (no dynamic_cast, typeid or catch is compiled), so empty stand-ins
// for the three vtables keep that machinery out of the module.
extern const void* const noClassTypeInfo[8] __asm__("_ZTVN10__cxxabiv117__class_type_infoE");
extern const void* const noSiClassTypeInfo[8] __asm__("_ZTVN10__cxxabiv120__si_class_type_infoE");
extern const void* const noVmiClassTypeInfo[8] __asm__("_ZTVN10__cxxabiv121__vmi_class_type_infoE");
const void* const noClassTypeInfo[8] = {};
const void* const noSiClassTypeInfo[8] = {};
const void* const noVmiClassTypeInfo[8] = {};
