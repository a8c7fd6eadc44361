cp "$(dirname "$0")/../../demo/sample.bin" sample.bin
