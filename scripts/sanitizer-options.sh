# Sourced: the sanitizers' run-time settings, one set for every sanitized
# run (`VT_SANITIZE=1 bash scripts/test.sh`, and the content maker run from
# the fuzz build by scripts/sanitized-content.sh). Leaks are looked for at
# exit, and the first report of any kind ends the program with a failure.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-graphics-driver.supp:print_suppressions=0
# Mesa's software rasteriser draws on the calling thread and keeps no shader
# cache queue: otherwise each GL context starts and joins some seventeen
# driver threads, and a thread that has just been joined can still be
# leaving the kernel when the leak check at exit stops the process's
# threads, which once crashed LeakSanitizer's own tracer ("Tracer caught
# signal 11") after a test had passed. The pictures drawn are the same.
export LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true
