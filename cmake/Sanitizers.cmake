# VT_SANITIZE: every target built with AddressSanitizer (LeakSanitizer
# included), UndefinedBehaviorSanitizer and its float-to-int overflow check
# (which GCC leaves out of "undefined"); the first report ends the program.
# `VT_SANITIZE=1 bash scripts/test.sh` builds so in its own folder.
#
# VT_FUZZ: the same, with clang's coverage for libFuzzer, and the fuzz
# harnesses as programs (fuzz/, scripts/fuzz.sh).
option(VT_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VT_FUZZ "Build the libFuzzer harnesses (clang)" OFF)

if(VT_SANITIZE OR VT_FUZZ)
  set(VT_SANITIZERS -fsanitize=address,undefined,float-cast-overflow)
  add_compile_options(${VT_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(${VT_SANITIZERS})
endif()

if(VT_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "VT_FUZZ needs clang and its libFuzzer (CXX=clang++)")
  endif()
  # Optimised a little, as libFuzzer advises, for more runs per second.
  add_compile_options(-fsanitize=fuzzer-no-link -O1 -g)
endif()
