#!/usr/bin/env bash
# cached-compile.sh SOURCE_FOLDER COMPILER ARGS...
# Runs the compiler through ccache so that every checkout shares one cache: paths are made relative, and the
# precompiled header is known by its checksum file. CMake also names that header's source by an absolute path, which
# ccache would hash and clang does not need.
export CCACHE_BASEDIR=$1 CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1 CCACHE_PCH_EXTSUM=1
export CCACHE_SLOPPINESS=pch_defines,time_macros
shift
args=()
while (($#)); do
    if [[ $1 == -Xclang && $2 == -include && ${4-} == */cmake_pch.hxx ]]; then
        shift 4
    else
        args+=("$1")
        shift
    fi
done
exec ccache "${args[@]}"
