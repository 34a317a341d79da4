#pragma once
// Places where the store's tests stop the process between two steps, to
// show that a kill there leaves no half-made file behind. Unset in the
// programs.

namespace quinova::store_faults {

enum class CreationStep {
  FileMade,       // the new file exists, its schema not yet written
  SchemaWritten,  // the schema is committed, the file not yet in place
};

inline void (*onCreationStep)(CreationStep step) = nullptr;

inline void reach(CreationStep step) {
  if (onCreationStep) onCreationStep(step);
}

}  // namespace quinova::store_faults
