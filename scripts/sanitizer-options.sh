# Sourced: the sanitizers' run-time settings, one set for every sanitized
# run (`VT_SANITIZE=1 bash scripts/test.sh`, and the content maker run from
# the fuzz build by scripts/sanitized-content.sh). Leaks are looked for at
# exit, and the first report of any kind ends the program with a failure.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/scripts/lsan-graphics-driver.supp:print_suppressions=0
