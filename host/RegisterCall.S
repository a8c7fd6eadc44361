# The host's side of the register calling convention, written by hand so that it does not share
# a single line with the plug-in's compiler-generated side.
#
# Convention: arguments 1-3 in EAX, EDX, ECX; further arguments pushed in declaration order
# (the last declared lies nearest the return address); the callee pops them; a truth value
# comes back in AL.

    .text

# uintptr_t CallRegister(const void* fn, uintptr_t a1, uintptr_t a2, uintptr_t a3,
#                        uintptr_t stackCount, const uintptr_t* stackArgs)     [cdecl]
# stackArgs holds arguments 4.. in declaration order. A callee that leaves the stack unbalanced
# sets gStackImbalance; the stack is then put right so the host can report it.
    .globl _CallRegister
_CallRegister:
    pushl %ebp
    movl %esp, %ebp
    pushl %ebx
    pushl %esi
    pushl %edi
    movl 24(%ebp), %ecx
    movl 28(%ebp), %esi
    movl %esp, %edi
    xorl %ebx, %ebx
1:  cmpl %ecx, %ebx
    jae 2f
    pushl (%esi,%ebx,4)
    incl %ebx
    jmp 1b
2:  movl 12(%ebp), %eax
    movl 16(%ebp), %edx
    movl 20(%ebp), %ecx
    call *8(%ebp)
    cmpl %edi, %esp
    je 3f
    movl $1, _gStackImbalance
    movl %edi, %esp
3:  popl %edi
    popl %esi
    popl %ebx
    popl %ebp
    ret

# add-action service: (number, name, description, kinds, lastIndex, count). kinds was pushed
# first and count last, so count lies nearest the return address. Pops its three.
    .globl _AddActionEntry
_AddActionEntry:
    pushl %ebp
    movl %esp, %ebp
    pushl 8(%ebp)
    pushl 12(%ebp)
    pushl 16(%ebp)
    pushl %ecx
    pushl %edx
    pushl %eax
    call _OnAddAction
    addl $24, %esp
    popl %ebp
    ret $12

# get-variable service: (name, value pointer).
    .globl _GetVariableEntry
_GetVariableEntry:
    pushl %edx
    pushl %eax
    call _OnGetVariable
    addl $8, %esp
    ret

# set-variable service: (name, value).
    .globl _SetVariableEntry
_SetVariableEntry:
    pushl %edx
    pushl %eax
    call _OnSetVariable
    addl $8, %esp
    ret

# interface-access service: (code, variable pointer) -> truth value in AL. The bits above AL
# are set to garbage on purpose: a caller that reads more than AL gets caught.
    .globl _InterfaceAccessEntry
_InterfaceAccessEntry:
    pushl %edx
    pushl %eax
    call _OnInterfaceAccess
    addl $8, %esp
    movzbl %al, %eax
    orl $0x5A5A5A00, %eax
    ret

    .data
    .globl _gStackImbalance
_gStackImbalance:
    .long 0
