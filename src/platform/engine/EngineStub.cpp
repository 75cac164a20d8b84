// Placeholder translation unit until the engine core has sources of its own.
namespace Platform { void EngineStubAnchor() {} }
