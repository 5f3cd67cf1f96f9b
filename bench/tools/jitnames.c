// Names the machine code that Mesa's llvmpipe makes, for perf: loaded into the game with
// LD_PRELOAD, it sees each function llvmpipe asks LLVM for and appends "JIT <address> <module>"
// to $JITNAMES_LOG (the same file as the game's program_log, so the two kinds of line come
// in the order they happened). bench/gl_profile.sh turns that into a perf map. Only a
// profiling aid: it wraps one LLVM call and changes nothing else.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>

typedef void* Ref;

void* LLVMGetPointerToGlobal(Ref engine, Ref global) {
  static void* (*real)(Ref, Ref);
  static const char* (*valueName)(Ref, size_t*);
  static Ref (*parentOf)(Ref);
  static const char* (*moduleName)(Ref, size_t*);
  if (!real) {
    real = (void* (*)(Ref, Ref))dlsym(RTLD_NEXT, "LLVMGetPointerToGlobal");
    valueName = (const char* (*)(Ref, size_t*))dlsym(RTLD_NEXT, "LLVMGetValueName2");
    parentOf = (Ref(*)(Ref))dlsym(RTLD_NEXT, "LLVMGetGlobalParent");
    moduleName = (const char* (*)(Ref, size_t*))dlsym(RTLD_NEXT, "LLVMGetModuleIdentifier");
  }
  void* code = real(engine, global);
  const char* path = getenv("JITNAMES_LOG");
  if (path && code && valueName && parentOf && moduleName) {
    FILE* log = fopen(path, "a");
    if (log) {
      size_t fl = 0, ml = 0;
      const char* fn = valueName(global, &fl);
      const char* mn = moduleName(parentOf(global), &ml);
      fprintf(log, "JIT %p %.*s:%.*s\n", code, (int)ml, mn, (int)fl, fn);
      fclose(log);
    }
  }
  return code;
}
